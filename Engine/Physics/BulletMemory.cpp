#include "Engine/Physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <memory_resource>

namespace Engine {

namespace {

/// Bullet does not tell the size of what it frees, so this goes ahead of each block.
struct alignas(std::max_align_t) Header {
    std::size_t size;
};

std::pmr::memory_resource& Pool()
{
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
}

void* Allocate(std::size_t size)
{
    const std::size_t whole = sizeof(Header) + size;
    return new (Pool().allocate(whole)) Header{whole} + 1;
}

void Free(void* block)
{
    Header* header = static_cast<Header*>(block) - 1;
    Pool().deallocate(header, header->size);
}

}

void PoolBulletMemory()
{
    // The address sanitizer must see each block come and go.
    if (!__has_feature(address_sanitizer))
        btAlignedAllocSetCustom(Allocate, Free);
}

}
