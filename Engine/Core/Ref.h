#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/TypeId.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

[[noreturn]] void ThrowDeadReference(TypeId type);

/// A reference to an Owner, or to an interface that an Owner implements, which never dangles. It tests false from
/// the moment its target is destroyed; the target stays readable until that frame ends, and after that `->` throws.
/// `T` may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T& target)
        : Ref(&target)
    {
    }
    Ref(T* target)
        : _target(target)
    {
        if (!target)
            return;
        if constexpr (std::is_base_of_v<Owner, T>)
            _life = static_cast<const Owner*>(target)->Life();
        else
            _life = dynamic_cast<const Owner&>(*target).Life();
    }
    Ref(T* target, Lifetime life)
        : _target(target)
        , _life(life)
    {
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other)
        : Ref(other.Life().IsReadable() ? &*other : nullptr, other.Life())
    {
    }

    explicit operator bool() const { return _life.IsAlive(); }
    /// The target while it lives, else null.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    Lifetime Life() const { return _life; }

    T& operator*() const
    {
        if (!_life.IsReadable()) [[unlikely]]
            ThrowDeadReference(TypeIdOf<T>());
        return *_target;
    }
    T* operator->() const { return std::addressof(**this); }

    friend bool operator==(const Ref& left, const Ref& right) { return left._life == right._life; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}
