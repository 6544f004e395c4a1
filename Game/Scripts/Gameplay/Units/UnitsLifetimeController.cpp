/*
 * Steps the registered units and takes the dead off the list. UpdateUnits drops empty references,
 * then updates units in turn and hands them to TryBury, which removes through RemoveUnit.
 */
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"

#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Units {

void UnitsLifetimeController::AddUnit(Unit& unit)
{
    unit.InitializeUnit();
    _units.emplace_back(unit);
}

void UnitsLifetimeController::RemoveUnit(Unit& unit)
{
    if (const auto entry = std::ranges::find(_units, Ref<Unit>(unit)); entry != _units.end())
        _units.erase(entry);
    unit.DisposeUnit();
}

void UnitsLifetimeController::UpdateUnits(float deltaTime)
{
    std::erase_if(_units, [](const Ref<Unit>& unit) { return !unit; });

    // An update or a death may add and remove units, so the list is read afresh at every step.
    for (std::size_t i = 0; i < _units.size();) {
        if (Unit* unit = _units[i].Get())
            unit->UpdateUnit(deltaTime);
        // The update may have shortened the list, hence the second bounds check. After a burial
        // the next unit has moved into slot i, so i stays.
        if (i >= _units.size() || !TryBury(_units[i].Get()))
            ++i;
    }
}

bool UnitsLifetimeController::TryBury(Unit* unit)
{
    if (!unit || unit->Health().CurrentHealth() > 0)
        return false;
    unit->OnDeath();
    // The player stays listed, so OnDeath runs again at each update while his health is 0 or less.
    if (dynamic_cast<PlayerUnit*>(unit))
        return false;
    RemoveUnit(*unit);
    return true;
}

void UnitsLifetimeController::DisposeAllEnemies()
{
    for (std::size_t i = 0; i < _units.size();) {
        if (auto* enemy = dynamic_cast<EnemyUnit*>(_units[i].Get()))
            RemoveUnit(*enemy);
        else
            ++i;
    }
}

}
