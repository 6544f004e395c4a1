/*
 * Keeps a list of templates, each with its own interval, and instantiates those that are due
 * whenever HandleSpawning is called. Time is the sum of the deltas passed in, and entries store
 * their last spawn on that clock. A new object is offered the spawner's damage dealer and, if the
 * entry asks for it, the spawner's own object as its pivot.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ConstantSpawner.h"

#include "Game/Scripts/Gameplay/Units/Components/Attacks/IDynamicPivotAccepter.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"

#include <stdexcept>

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

namespace {

constexpr float HeadStart = 0.9f; ///< The share of its first interval that a new entry has already waited.
constexpr float ProximityRadius = 3;

}

void ConstantSpawner::Describe(Fields& fields)
{
    fields.Inject(_physicsQuery);
}

void ConstantSpawner::AddSpawnable(Template<> objectTemplate, float spawnInterval, float randomOffsetLengthInMeters,
    bool tryPassPlayerAsDynamicAnchor, bool doProximityCheck, LayerMask proximityCheckLayerMask)
{
    // With an interval of 10 added at time 20, the last spawn is set to 11, so the entry is due at
    // 21.
    _itemsToSpawn.push_back({objectTemplate, spawnInterval, _currentTime - HeadStart * spawnInterval,
        tryPassPlayerAsDynamicAnchor, doProximityCheck, randomOffsetLengthInMeters, proximityCheckLayerMask});
}

void ConstantSpawner::RemoveSpawnable(Template<> objectTemplate)
{
    const auto entry = std::ranges::find(_itemsToSpawn, objectTemplate, &ConstantSpawnerEntryInfo::Template);
    if (entry == _itemsToSpawn.end())
        throw std::invalid_argument("This template was not added to the spawner");
    _itemsToSpawn.erase(entry);
}

void ConstantSpawner::HandleSpawning(float deltaTime)
{
    _currentTime += deltaTime;
    for (ConstantSpawnerEntryInfo& entry : _itemsToSpawn) {
        if (IsDue(entry)) {
            // Set to the current time, not moved on by one interval, so a long delta yields one
            // object and no backlog.
            entry.LastTimeSpawned = _currentTime;
            Spawn(entry);
        }
    }
}

bool ConstantSpawner::IsDue(const ConstantSpawnerEntryInfo& entry) const
{
    if (_currentTime - entry.LastTimeSpawned < entry.SpawnInterval)
        return false;
    // A blocked entry keeps its old spawn time, so it stays due and spawns on the first call that
    // finds the space clear.
    return !entry.DoProximityCheck
        || !_physicsQuery->CheckSphere(Position(), ProximityRadius, entry.ProximityCheckLayerMask, true);
}

void ConstantSpawner::Spawn(const ConstantSpawnerEntryInfo& entry)
{
    // Normalizing after flattening puts the object on a circle of this radius, not somewhere
    // inside it.
    const Vec3 offset = Normalized(Flatten(Random().OnUnitSphere())) * entry.RandomOffsetLengthInMeters;
    SceneObject& spawned = entry.Template.Instantiate(Position() + offset, Rotation());
    _damageDealer->HandTo(spawned);
    auto* accepter = spawned.GetComponent<IDynamicPivotAccepter>();
    if (accepter && entry.TryPassPlayerAsDynamicAnchor)
        accepter->SetDynamicPivot(Object());
}

}
