#pragma once

#include "Game/Scripts/Gameplay/Units/Unit.h"

#include <vector>

namespace Game::Scripts::Gameplay::Units {

/// The scene's registered units, in order of registration. It steps them and removes the dead, the player excepted.
class UnitsLifetimeController {
public:
    /// Initialises the unit, then registers it.
    void AddUnit(Unit& unit);
    /// Disposes the unit whether it was registered or not.
    void RemoveUnit(Unit& unit);
    void UpdateUnits(float deltaTime);
    void DisposeAllEnemies();

    /// A live view: walk it by index when the loop's body may add or remove units.
    const std::vector<Ref<Unit>>& GetUnits() const { return _units; }

    /// The nearest unit for which `predicate(Unit&)` holds; of equally near ones, the first registered. Without one,
    /// `unit` is null and `distance` 0.
    template <class Predicate>
    bool TryGetClosestUnit(Vec3 position, Unit*& unit, float& distance, Predicate&& predicate) const
    {
        unit = nullptr;
        float best = Infinity;
        for (const Ref<Unit>& entry : _units) {
            Unit* candidate = entry.Get();
            if (!candidate)
                continue;
            const float squaredDistance = SquaredLength(candidate->Position() - position);
            if (squaredDistance < best && predicate(*candidate)) {
                best = squaredDistance;
                unit = candidate;
            }
        }
        distance = unit ? std::sqrt(best) : 0;
        return unit != nullptr;
    }

private:
    /// Lets a unit without health die. True when that took it off the list.
    bool TryBury(Unit* unit);

    std::vector<Ref<Unit>> _units;
};

}
