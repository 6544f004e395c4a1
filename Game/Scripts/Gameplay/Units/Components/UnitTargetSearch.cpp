/*
 * Looks for units around its own position at intervals, and stops querying while a target is held.
 */
#include "Game/Scripts/Gameplay/Units/Components/UnitTargetSearch.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Unit.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"

namespace Game::Scripts::Gameplay::Units::Components {

void UnitTargetSearch::Describe(Fields& fields)
{
    fields.Inject(_physicsQuery);
    fields.Data("searchRadius", _searchRadius);
    fields.Data("searchIntervals", _searchIntervals);
    fields.Required("layerMask", _layerMask);
}

void UnitTargetSearch::UpdateComponent(float deltaTime)
{
    _timer += deltaTime;
    // The timer also runs while a target is held, so a target consumed after more than one
    // interval is followed by a search in the next update.
    if (_cachedTarget || _timer <= _lastUpdateTime + _searchIntervals)
        return;
    // Distances are not compared: if several units are reported, the last one stays.
    _physicsQuery->OverlapAndPerformAction<Unit>(
        Position(), _searchRadius, _layerMask, [this](Unit& unit) { _cachedTarget = unit; });
    _lastUpdateTime = _timer;
}

}
