/*
 * Owns a unit's effects and steps them in two passes, first updating them and then removing those
 * whose time has run out.
 */
#include "Game/Scripts/Gameplay/Units/Components/UnitStatusEffects.h"

#include "Game/Scripts/Gameplay/Units/Unit.h"

namespace Game::Scripts::Gameplay::Units::Components {

void UnitStatusEffects::InitializeComponent()
{
    // Effects left from an earlier life are destroyed without a call to OnRemove.
    _statusEffects.clear();
    _context = {.Unit = GetComponent<Unit>()};
}

void UnitStatusEffects::UpdateComponent(float deltaTime)
{
    _context.DeltaTime = deltaTime;
    // By index, as what an effect does may apply another.
    for (std::size_t i = 0; i < _statusEffects.size(); ++i)
        _statusEffects[i]->OnUpdate(_context);

    for (std::size_t i = 0; i < _statusEffects.size();) {
        if (_statusEffects[i]->TimeLeft > 0) {
            ++i;
            continue;
        }
        // OnRemove comes before the erase, which destroys the effect. The index then stays put,
        // because the next effect has moved into this slot.
        _statusEffects[i]->OnRemove(_context);
        _statusEffects.erase(_statusEffects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void UnitStatusEffects::Apply(std::unique_ptr<StatusEffect> statusEffect)
{
    _statusEffects.emplace_back(std::move(statusEffect))->OnApply(_context);
}

}
