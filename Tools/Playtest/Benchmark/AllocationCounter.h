#pragma once

#include <cstddef>
#include <cstdint>

namespace Playtest {

/// How often the calling thread has asked the heap for memory, libraries included.
std::uint64_t AllocationCount();
/// What the whole process has taken from the heap and not given back.
std::size_t HeapBytes();

}
