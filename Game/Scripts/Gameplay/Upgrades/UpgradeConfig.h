#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Scripts/Game.h"

#include <array>
#include <string>

namespace Engine {
class Sprite;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}

namespace Game::Scripts::Gameplay::Upgrades {

enum class EUpgradeRarity { Common, Rare };
constexpr auto EnumNames(EUpgradeRarity)
{
    return std::array{"Common", "Rare"};
}

/// One level-up card: how it looks and what it does to the player. Saves know it by its asset name.
class UpgradeConfig : public Config {
public:
    void Describe(Fields& fields) override;

    /// Called once for each level reached, in order, also when a save is restored.
    virtual void ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const = 0;
    /// Whether it may be offered, or added, on top of the owned level.
    virtual bool CanBeUpgraded(const PlayerUnit& unit, int currentLevelOrZeroIfNotPurchasedYet) const;
    /// The most that can be applied, whatever the player's state.
    virtual int MaxLevel() const = 0;

    std::string GetName(int currentLevelStartingWithOne) const;
    std::string GetDescription(int currentLevelStartingWithOne) const;
    void DebugName() const;
    void DebugDescription() const;

    const Sprite* Icon = nullptr;
    EUpgradeRarity Rarity = EUpgradeRarity::Common;
    bool ShowLevelInfo = false;
    int MaxLevelForDisplay = 0; ///< The number of pips.

protected:
    /// The MaxLevel of a card that can be taken again and again. No run comes near it; a damaged save might.
    static constexpr int RepeatableMaxLevel = 999;

    /// What fills `{0}` in the title and the text.
    virtual std::string GetValueForDescription(int id, int levelStartingWithOne) const = 0;

    /// "20%" for 1.2.
    static std::string GainInPercents(float multiplier);

private:
    std::string Format(const std::string& key, int level, std::string_view what) const;

    std::string _name;        ///< Text key.
    std::string _description; ///< Text key.
};

}
