#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Units/Components/EEquipmentModel.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

#include <string_view>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// The config of a piece of armour. Data: `defence`.
class ArmorAbilityConfig : public AbilityConfig {
public:
    void Describe(Fields& fields) override;

protected:
    float _defence = 0; ///< The share of all damage that it stops.
};

/// A worn piece that lessens all damage, through a named buff that the player's health multiplies hits by.
class ArmorAbility : public Ability {
public:
    int GetMaxActivations() const override { return 1; }
    void Activate(const AbilityContext& context) override;
    void Deactivate(const AbilityContext& context) override;

protected:
    ArmorAbility(const AbilityConfig& config, float defence, std::string_view buff, EEquipmentModel model);

private:
    float _defence;
    std::string_view _buff;
    EEquipmentModel _model;
};

}
