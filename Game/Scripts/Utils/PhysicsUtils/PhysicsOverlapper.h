/*
 * Declares the engine-backed implementation of the query interface.
 */
#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"

namespace Game::Scripts::Utils::PhysicsUtils {

/// Answers the sphere queries from the engine's physics world.
class PhysicsOverlapper final : public IPhysicsQuery {
public:
    // Default arguments follow the static type of the caller's expression, so this one has to
    // match the base's.
    bool CheckSphere(Vec3 position, float radius, LayerMask mask, bool hitTriggers = false) override;

private:
    std::size_t Overlap(
        Vec3 center, float radius, LayerMask mask, bool hitTriggers, std::span<Collider*> results) override;
};

}
