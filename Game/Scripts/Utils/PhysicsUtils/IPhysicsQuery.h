#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Game.h"

#include <array>
#include <span>

namespace Game::Scripts::Utils::PhysicsUtils {

/// Sphere queries against the physics world. They allocate nothing.
class IPhysicsQuery {
public:
    static constexpr std::size_t MaxColliders = 20;

    virtual ~IPhysicsQuery() = default;

    /// Calls `action(T&)` for each of the nearest MaxColliders colliders in the sphere whose object carries a `T`.
    /// The action may destroy things and start other queries.
    template <class T, class Action>
    void OverlapAndPerformAction(Vec3 center, float radius, LayerMask mask, Action&& action, bool hitTriggers = false)
    {
        std::array<Collider*, MaxColliders> colliders;
        const std::size_t count = Overlap(center, radius, mask, hitTriggers, colliders);
        for (const Collider* collider : std::span(colliders).first(count)) {
            if (T* component = collider->GetComponent<T>())
                action(*component);
        }
    }

    virtual bool CheckSphere(Vec3 position, float radius, LayerMask mask, bool hitTriggers = false) = 0;

private:
    virtual std::size_t Overlap(
        Vec3 center, float radius, LayerMask mask, bool hitTriggers, std::span<Collider*> results) = 0;
};

}
