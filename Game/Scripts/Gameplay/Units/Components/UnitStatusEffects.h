#pragma once

#include "Game/Scripts/Gameplay/Units/Components/StatusEffect.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

#include <memory>
#include <vector>

namespace Game::Scripts::Gameplay::Units::Components {

/// The effects on a unit. Each runs on its own, and none outlasts the unit's life.
class UnitStatusEffects final : public UnitComponent {
public:
    void InitializeComponent() override;
    void UpdateComponent(float deltaTime) override;

    void Apply(std::unique_ptr<StatusEffect> statusEffect);

private:
    std::vector<std::unique_ptr<StatusEffect>> _statusEffects;
    StatusEffectContext _context;
};

}
