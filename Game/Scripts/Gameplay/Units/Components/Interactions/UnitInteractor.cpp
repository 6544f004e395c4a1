/*
 * Looks for zones in a small sphere around the unit and feeds one of them per call. The zone fed
 * last is remembered, so that it can be emptied when another takes over or the interaction ends,
 * even if it is out of reach by then. Both public methods fill the same collider cache.
 */
#include "Game/Scripts/Gameplay/Units/Components/Interactions/UnitInteractor.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/InteractionZone.h"

namespace Game::Scripts::Gameplay::Units::Components::Interactions {

namespace {
constexpr float Reach = 0.5f;
}

void UnitInteractor::Describe(Fields& fields)
{
    fields.Data("layerMask", _layerMask);
}

bool UnitInteractor::TryPerformInteractions(PlayerUnit& player, float deltaTime)
{
    for (const Collider* collider : CollidersInReach()) {
        const Ref<InteractionZone> zone = collider->GetComponent<InteractionZone>();
        if (!zone)
            continue;
        // A zone left for another that overlaps it would otherwise keep its progress and its claim on the bar.
        if (_mostRecentInteractionZone && _mostRecentInteractionZone != zone)
            _mostRecentInteractionZone->ResetProgress();
        _mostRecentInteractionZone = zone;
        // This comes after the reset of the old zone, which may hide the shared bar, so that the
        // new zone can show it again.
        zone->AddProgress(player, deltaTime);
        // Only the first zone found is fed, so overlapping zones do not fill together.
        return true;
    }
    return false;
}

void UnitInteractor::TryResetInteractionsProgress()
{
    // The zone fed last may no longer be in reach, and the search below would then miss it.
    if (_mostRecentInteractionZone)
        _mostRecentInteractionZone->ResetProgress();
    _mostRecentInteractionZone = nullptr;
    for (const Collider* collider : CollidersInReach()) {
        if (auto* zone = collider->GetComponent<InteractionZone>())
            zone->ResetProgress();
    }
}

// The span points into the cache and holds only until the next search, which overwrites it. No
// more than five colliders fit.
std::span<Collider*> UnitInteractor::CollidersInReach()
{
    return std::span(_cache).first(
        Service<PhysicsWorld>().OverlapSphere(Position(), Reach, _layerMask, _cache, ETriggerMode::Hit));
}

}
