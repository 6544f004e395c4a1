#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A collider for one spell of running: unlike a Ref, it also lapses when the collider goes back to a pool.
class ColliderSpell {
public:
    ColliderSpell() = default;
    ColliderSpell(Collider& collider)
        : _collider(collider)
        , _serial(collider.Serial())
    {
    }

    std::uint64_t Serial() const { return _serial; }
    /// Null once the spell is over.
    Collider* Get() const
    {
        Collider* collider = _collider.Get();
        return collider && collider->Serial() == _serial ? collider : nullptr;
    }

private:
    Ref<Collider> _collider;
    std::uint64_t _serial = 0;
};

/// Something for the listeners to hear. A step finds all of them before it delivers the first.
struct Contact {
    enum class EKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

    EKind kind;
    ColliderSpell mover; ///< The trigger, or the body's collider.
    ColliderSpell other;
};

}
