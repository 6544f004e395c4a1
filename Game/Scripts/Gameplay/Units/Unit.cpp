/*
 * Forwards initialising, updating and disposing from a unit to the components found on its object.
 */
#include "Game/Scripts/Gameplay/Units/Unit.h"

#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Units {

bool Unit::IsUnitDead(const Unit* unit)
{
    // The null test must come first, as the others dereference the unit.
    return !unit || !unit->IsAlive() || unit->Health().CurrentHealth() <= 0;
}

void Unit::Describe(Fields& fields)
{
    fields.Data("movement", _movement);
    fields.Required("health", _health);
    fields.Data("unitSize", _unitSize);
}

void Unit::InitializeUnit()
{
    // A pooled unit is initialised more than once; without clearing, its components would be
    // listed and updated twice.
    _unitComponents.clear();
    Object().ForEachComponent<UnitComponent>(
        [this](UnitComponent& component) { _unitComponents.emplace_back(component); });
    // A second pass, so the list is complete before the first component is initialised.
    ForEachUnitComponent([](UnitComponent& component) { component.InitializeComponent(); });
}

void Unit::UpdateUnit(float deltaTime)
{
    if (!LockForCutscene)
        ForEachUnitComponent([deltaTime](UnitComponent& component) { component.UpdateComponent(deltaTime); });
}

void Unit::DisposeUnit()
{
    Object().SetActive(false);
    ForEachUnitComponent([](UnitComponent& component) { component.DisposeComponent(); });
}

}
