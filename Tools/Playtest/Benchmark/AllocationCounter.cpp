#include "Tools/Playtest/Benchmark/AllocationCounter.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace {

thread_local std::uint64_t allocations = 0;

}

std::uint64_t Playtest::AllocationCount()
{
    return allocations;
}

std::size_t Playtest::HeapBytes()
{
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// The physics and navigation libraries do not go through operator new, so the C library's own entries are wrapped.
// The address sanitizer replaces those itself, and offers a hook instead.
extern "C" {

#if __has_feature(address_sanitizer)

void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++allocations;
}

#else

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept
{
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    ++allocations;
    return __libc_realloc(block, size);
}

#endif
}
