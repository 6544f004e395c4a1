/*
 * Scores upgrade and ability cards on one scale, so that they can be compared. Cards that add
 * firepower have a fixed score, while those that heal or protect gain with the share of health
 * lost.
 */
#include "Tools/Playtest/Bots/CardSense.h"

#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/AttackUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/GodmodeBuffUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/HealPlayerInstantUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/MaxHealthUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/MultibulletUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/MultishotUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/PenetrationUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/RegenerationUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/SecondWindUpgrade.h"

namespace Playtest::CardSense {

namespace {

// A cast also accepts derived classes, so for a card that fits several kinds the first check
// decides.
template <class... Kinds>
bool IsOneOf(const UpgradeConfig& upgrade)
{
    return (dynamic_cast<const Kinds*>(&upgrade) || ...);
}

}

// At full health an instant heal is worth 0 and multishot 8. With a quarter of the health left the
// wound is 0.75, so the heal scores 10.5, regeneration 10 and maximum health 7.
float WorthOf(const UpgradeConfig& upgrade, float healthShare)
{
    const float wound = 1 - healthShare;
    if (IsOneOf<MultibulletUpgrade, MultishotUpgrade>(upgrade))
        return 8;
    if (IsOneOf<AttackUpgrade, PenetrationUpgrade>(upgrade))
        return 6.5f;
    if (IsOneOf<RegenerationUpgrade, SecondWindUpgrade>(upgrade))
        return 5.5f + 6 * wound;
    if (IsOneOf<MaxHealthUpgrade>(upgrade))
        return 4 + 4 * wound;
    if (IsOneOf<HealPlayerInstantUpgrade>(upgrade))
        return 14 * wound;
    if (IsOneOf<GodmodeBuffUpgrade>(upgrade))
        return 4 * wound;
    return 4.5f;
}

float WorthOf(const AbilityConfig& ability, float healthShare)
{
    // The other abilities overtake an offensive one once health falls below 62.5%.
    return ability.Type == EAbilityType::Offensive ? 6 : 4.5f + 4 * (1 - healthShare);
}

}
