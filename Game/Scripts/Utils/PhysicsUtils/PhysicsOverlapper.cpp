/*
 * Forwards both sphere queries to the physics world service, turning the trigger flag into the
 * engine's mode on the way.
 */
#include "Game/Scripts/Utils/PhysicsUtils/PhysicsOverlapper.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Game::Scripts::Utils::PhysicsUtils {

namespace {

ETriggerMode ModeFor(bool hitTriggers)
{
    return hitTriggers ? ETriggerMode::Hit : ETriggerMode::Ignore;
}

}

bool PhysicsOverlapper::CheckSphere(Vec3 position, float radius, LayerMask mask, bool hitTriggers)
{
    return Service<PhysicsWorld>().CheckSphere(position, radius, mask, ModeFor(hitTriggers));
}

// Returns how many entries of results were filled; OverlapAndPerformAction reads no further than
// that.
std::size_t PhysicsOverlapper::Overlap(
    Vec3 center, float radius, LayerMask mask, bool hitTriggers, std::span<Collider*> results)
{
    return Service<PhysicsWorld>().OverlapSphere(center, radius, mask, results, ModeFor(hitTriggers));
}

}
