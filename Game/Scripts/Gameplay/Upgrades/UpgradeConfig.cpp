/*
 * Gives all cards their shared fields, the default test for another level, and their texts. A text
 * starts as a key, is translated, and gets the value that the concrete card supplies for the
 * level.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/NumberFormat.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Scripts/Localization/Localizer.h"

#include <cmath>

namespace Game::Scripts::Gameplay::Upgrades {

void UpgradeConfig::Describe(Fields& fields)
{
    fields.Data("icon", Icon);
    fields.Data("rarity", Rarity);
    fields.Key("name", _name, "text");
    fields.Data("showLevelInfo", ShowLevelInfo);
    fields.Data("maxLevelForDisplay", MaxLevelForDisplay);
    fields.Key("description", _description, "text");
}

bool UpgradeConfig::CanBeUpgraded(const PlayerUnit&, int currentLevelOrZeroIfNotPurchasedYet) const
{
    // The owned level must be below the cap: with a cap of 5, level 4 may still rise and level 5
    // may not.
    return currentLevelOrZeroIfNotPurchasedYet < MaxLevel();
}

std::string UpgradeConfig::GetName(int currentLevelStartingWithOne) const
{
    return Format(_name, currentLevelStartingWithOne, "name");
}

std::string UpgradeConfig::GetDescription(int currentLevelStartingWithOne) const
{
    return Format(_description, currentLevelStartingWithOne, "description");
}

void UpgradeConfig::DebugName() const
{
    Log::Info("{}", GetName(1));
}

void UpgradeConfig::DebugDescription() const
{
    Log::Info("{}", GetDescription(1));
}

// A multiplier of 1.2 gives "20%", and one below 1 gives a negative gain: 0.9 reads "-10%".
std::string UpgradeConfig::GainInPercents(float multiplier)
{
    // To a hundredth, or 1.05 would read 4.99999.
    return FormatGeneral(std::round((multiplier - 1) * 100 * 100) / 100) + "%";
}

std::string UpgradeConfig::Format(const std::string& key, int level, std::string_view what) const
{
    // A translation with a broken placeholder throws in fmt, and a card may throw for a level
    // outside its list. Either way the player sees the bare key and the log names the card.
    try {
        return fmt::format(fmt::runtime(Localizer::Translate(key)), GetValueForDescription(0, level));
    } catch (const std::exception&) {
        Log::Warning("Something went wrong while trying to get the {}. {}", what, Name());
        return key;
    }
}

}
