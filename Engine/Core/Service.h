#pragma once

#include "Engine/Core/TypeId.h"

#include <utility>

namespace Engine {

[[noreturn]] void ThrowMissingService(TypeId type);

/// Holds one service of the Runtime and makes it reachable through Service() for as long as it exists.
template <class T>
class ServiceSlot {
public:
    template <class... Args>
    explicit ServiceSlot(Args&&... args)
        : _service(std::forward<Args>(args)...)
    {
        current = &_service;
    }
    ~ServiceSlot() { current = nullptr; }

    T* operator->() { return &_service; }
    T& operator*() { return _service; }

    static inline T* current = nullptr;

private:
    T _service;
};

/// A service of the running Runtime, such as `Service<PhysicsWorld>()`.
template <class T>
T& Service()
{
    if (!ServiceSlot<T>::current) [[unlikely]]
        ThrowMissingService(TypeIdOf<T>());
    return *ServiceSlot<T>::current;
}

}
