#pragma once

#include <cstdint>

namespace Playtest {

/// How often the calling thread has asked the heap for memory, libraries included.
std::uint64_t AllocationCount();

}
