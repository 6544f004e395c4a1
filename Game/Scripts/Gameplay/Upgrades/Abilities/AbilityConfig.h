#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Scripts/Game.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class Ability;

/// An offer holds at most one defensive ability.
enum class EAbilityType { Offensive, Defensive };

constexpr auto EnumNames(EAbilityType)
{
    return std::array{"Offensive", "Defensive"};
}

/// One ability as it is offered. The asset's name is its identity in saved data.
class AbilityConfig : public Config {
public:
    void Describe(Fields& fields) override;

    virtual std::unique_ptr<Ability> CreateAbility() const = 0;

    int MinimalActThreshold = 0; ///< The first act in which it may be offered.
    EAbilityType Type = EAbilityType::Offensive;
    const Sprite* Icon = nullptr;
    const Sprite* MiniIcon = nullptr;
    std::string DisplayName;        ///< A localization key.
    std::string DisplayDescription; ///< A localization key.
};

}
