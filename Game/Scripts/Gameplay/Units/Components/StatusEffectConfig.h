#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Scripts/Gameplay/Units/Components/StatusEffect.h"

#include <memory>

namespace Game::Scripts::Gameplay::Units::Components {

/// Makes a fresh effect for every application. Data: `duration`.
class StatusEffectConfig : public Config {
public:
    void Describe(Fields& fields) override;

    virtual std::unique_ptr<StatusEffect> CreateNewStatusEffect() const = 0;

    float Duration = 0; ///< Game seconds.
};

/// An effect that a hit applies now and then: `{config: name, chance: 0.25}`.
class StatusEffectWithChance {
public:
    void Describe(Fields& fields);

    const StatusEffectConfig* Config() const { return _config; }
    /// Never true without a config.
    bool Roll() const;

private:
    const StatusEffectConfig* _config = nullptr;
    float _chance = 0;
};

}
