/*
 * Runs the level-up choice and keeps the record of what the player owns. TriggerLevelUp opens the
 * window and rolls cards into _configs; the window's callbacks then lead to AddUpgrade, the one
 * place where a level is applied and recorded. The starting upgrades and a restored save go
 * through it too, so the player and _upgradeLevels stay in step. Load comes after the
 * constructor's starting upgrades and adds just the levels still lacking.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeManager.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Random.h"
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradesConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponsConfig.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"

#include <algorithm>

namespace Game::Scripts::Gameplay::Upgrades {

namespace {

constexpr const char* UpgradesKey = "Upgrades";
constexpr const char* PlayerLevelKey = "PlayerLevel";
constexpr const char* RolledFirstUpgradeKey = "RolledFirstUpgrade";

constexpr std::size_t OptionCount = 3;
// Ends the drawing when fewer than three cards qualify, where it would otherwise go on forever.
constexpr int MaxDraws = 9999;
constexpr float TakeAllChance = 0.5f;
/// The count outlives new games, but a stored one beyond this is damage.
constexpr int MaxStoredPlayerLevel = 1'000'000;

// Compares addresses, so two cards are the same only if they are the same asset object.
bool Contains(const std::vector<const UpgradeConfig*>& configs, const UpgradeConfig* config)
{
    return std::ranges::find(configs, config) != configs.end();
}

}

UpgradeManager::UpgradeManager(UpgradeSelectionWindow& upgradeSelectionWindow, const UpgradesConfig& upgradesConfig,
    const PlayerInitialStateConfig& playerInitialStateConfig, ISaveLoad& saveLoad, PlayerUnit& playerUnit,
    const WeaponsConfig& weaponsConfig)
    : _upgradeSelectionWindow(upgradeSelectionWindow)
    , _upgradesConfig(upgradesConfig)
    , _playerInitialStateConfig(playerInitialStateConfig)
    , _saveLoad(saveLoad)
    , _playerUnit(playerUnit)
    , _weaponsConfig(weaponsConfig)
    , _weaponsThatWereUsedDuringTheGame{playerInitialStateConfig.Weapon}
{
    // Needs the player and the configs, so it waits for the member initialisers.
    ApplyEditorUpgradesToPlayer();
}

int UpgradeManager::RequiredScore() const
{
    return _upgradesConfig.GetRequiredScore(_currentLevel);
}

int UpgradeManager::GetUpgradeLevel(const UpgradeConfig& config) const
{
    const auto owned = std::ranges::find(_upgradeLevels, &config, &OwnedUpgrade::config);
    return owned == _upgradeLevels.end() ? 0 : owned->level;
}

float UpgradeManager::GetProgress() const
{
    const std::size_t used = _upgradeLevels.size() + _weaponsThatWereUsedDuringTheGame.size();
    const std::size_t all = _upgradesConfig.UpgradeConfigPool.size() + _weaponsConfig.WeaponConfigPool.size();
    // A card counts once, whatever its level: 3 cards and 1 weapon out of 15 and 5 give 4 / 20 =
    // 0.2.
    return static_cast<float>(used) / static_cast<float>(all);
}

Task<> UpgradeManager::TriggerLevelUp()
{
    // Detached, so the cards are set without waiting for Show to complete.
    _upgradeSelectionWindow->Show().Detach();
    // Comes before the count goes up, because ShouldOfferTakeAll reads the number of earlier
    // level-ups: 0 on the first.
    SetUpgradeWindowData(true);
    ++_currentLevel;
    LevelChanged.Raise();
    // The choice is applied by the callbacks; this just waits until the window's object is
    // inactive.
    co_await WaitUntil([this] { return !_upgradeSelectionWindow->Object().IsActiveSelf(); });
}

void UpgradeManager::SetUpgradeWindowData(bool allowReroll)
{
    // Must come first: the take-all test and the window below read the new cards.
    RollUpgrades();
    _upgradeSelectionWindow->SetCallbacks([this](int index) { OnUpgradeTaken(index); }, [this] { OnRerollRequest(); },
        [] {}, [this] { OnTakeAllRequest(); });
    // The two buttons exclude each other. After a reroll allowReroll is false, so neither is shown
    // and a level-up has at most one reroll.
    const bool takeAll = allowReroll && ShouldOfferTakeAll();
    _upgradeSelectionWindow->ShowWindow(_configs, _levels, allowReroll && !takeAll, takeAll);
}

// Count 0 gives false, which leaves the reroll button; count 1 gives true. From 2 on it takes a
// won toss and at least one rare card in the roll.
bool UpgradeManager::ShouldOfferTakeAll() const
{
    // The first two level-ups introduce the two buttons, one each.
    if (_currentLevel < 2)
        return _currentLevel == 1;
    return Random().Value() < TakeAllChance
        && std::ranges::any_of(
            _configs, [](const UpgradeConfig* config) { return config->Rarity == EUpgradeRarity::Rare; });
}

void UpgradeManager::RollUpgrades()
{
    // DrawOptions runs while _configs still holds the previous roll, which is how its draws avoid
    // the cards just shown. Clearing _configs first would let a reroll bring them back.
    _configs = TryUseFirstUpgradePreset() ? _upgradesConfig.FirstUpgradePreset : DrawOptions();
    _levels.clear();
    for (const UpgradeConfig* config : _configs)
        _levels.push_back(GetUpgradeLevel(*config) + 1);
}

bool UpgradeManager::TryUseFirstUpgradePreset()
{
    if (!_upgradesConfig.UsePresetAsFirstUpgrade || _saveLoad.LoadOrDefault(RolledFirstUpgradeKey, false))
        return false;
    // Stored before the preset is checked, so it gets one try, even if it is then turned down for
    // a random roll.
    _saveLoad.Save(RolledFirstUpgradeKey, true);

    const std::size_t length = _upgradesConfig.FirstUpgradePreset.size();
    if (length != OptionCount)
        Log::Error(
            "Cannot use upgrade preset as it does not match length of options required {} vs {}", length, OptionCount);

    // A save that has lost the flag may own these cards at their last level already.
    const auto hasLevelLeft = [this](const UpgradeConfig* config) {
        // Looks at the level cap alone, so a preset card is not held back by the player's state,
        // such as full health.
        return GetUpgradeLevel(*config) < config->MaxLevel();
    };
    return length == OptionCount && std::ranges::all_of(_upgradesConfig.FirstUpgradePreset, hasLevelLeft);
}

UpgradeManager::Options UpgradeManager::DrawOptions() const
{
    Options options;

    const UnitHealth& health = _playerUnit->Health();
    const Options& mandatory = _upgradesConfig.LowHealthMandatoryUpgrades;
    // The threshold itself counts as low. The chosen card takes one of the three places, and the
    // draws below cannot repeat it.
    if (!mandatory.empty()
        && health.CurrentHealth() / health.MaxHealth() <= _upgradesConfig.LowHealthThresholdNormalized)
        options.push_back(mandatory[Random().Index(mandatory.size())]);

    const Options& pool = _upgradesConfig.UpgradeConfigPool;
    // A card that fails a test is simply drawn again, which gives the qualifying ones equal
    // chances. The result may hold fewer than three.
    for (int draw = 0; draw < MaxDraws && options.size() < OptionCount; ++draw) {
        const UpgradeConfig* config = pool[Random().Index(pool.size())];
        if (CanAddThisUpgrade(*config) && !Contains(_configs, config) && !Contains(options, config))
            options.push_back(config);
    }
    return options;
}

void UpgradeManager::OnUpgradeTaken(int index)
{
    // The index is a position in the latest roll, and at() throws if it is outside.
    AddUpgrade(*_configs.at(index));
}

void UpgradeManager::OnRerollRequest()
{
    SetUpgradeWindowData(false);
}

void UpgradeManager::OnTakeAllRequest()
{
    // Each card gains one level, in the order shown. AddUpgrade leaves _configs alone, so the loop
    // can walk it directly.
    for (const UpgradeConfig* config : _configs)
        AddUpgrade(*config);
}

bool UpgradeManager::CanAddThisUpgrade(const UpgradeConfig& config) const
{
    return config.CanBeUpgraded(*_playerUnit, GetUpgradeLevel(config));
}

void UpgradeManager::AddUpgrade(const UpgradeConfig& config)
{
    // Read before anything is recorded, so a card never taken gets level 1.
    const int level = GetUpgradeLevel(config) + 1;
    config.ApplyUpgrade(*_playerUnit, level);
    // Level 1 means that there is no entry yet. For a higher level GetUpgradeLevel has just found
    // one, so the search below cannot fail.
    if (level == 1)
        _upgradeLevels.push_back({&config, level});
    else
        std::ranges::find(_upgradeLevels, &config, &OwnedUpgrade::config)->level = level;
}

void UpgradeManager::ApplyEditorUpgradesToPlayer()
{
    // The level is looked up anew on each pass, so a card listed twice starts at level 2 if its
    // cap allows.
    for (const UpgradeConfig* config : _playerInitialStateConfig.Upgrades) {
        if (CanAddThisUpgrade(*config))
            AddUpgrade(*config);
        else
            Log::Warning("Cant add this upgrade {}, probably max stack is reached", config->Name());
    }
}

void UpgradeManager::Save()
{
    _saveLoad.Save(UpgradesKey, GetSaveData());
    _saveLoad.Save(PlayerLevelKey, _currentLevel);
}

void UpgradeManager::Load()
{
    // Without a stored list the default is empty, and the starting upgrades stay as they are.
    SetSaveData(_saveLoad.LoadOrDefault(UpgradesKey, SavedLevels()));

    _currentLevel = _saveLoad.LoadOrDefault(PlayerLevelKey, 0);
    // A count out of range falls back to 0 rather than to the nearest limit, so a damaged one does
    // not set the price.
    if (_currentLevel < 0 || _currentLevel > MaxStoredPlayerLevel) {
        Log::Warning("The stored {} of {} is out of range", PlayerLevelKey, _currentLevel);
        _currentLevel = 0;
    }
}

void UpgradeManager::ResetSave()
{
    _saveLoad.Delete(UpgradesKey);
}

SavedLevels UpgradeManager::GetSaveData() const
{
    // Names and levels follow the order in which the cards were first taken. A restore replays
    // card by card, not in the order of the single level-ups.
    SavedLevels levels;
    for (const auto& [config, level] : _upgradeLevels)
        levels.emplace_back(config->Name(), level);
    return levels;
}

void UpgradeManager::SetSaveData(const SavedLevels& levels)
{
    const Options& pool = _upgradesConfig.UpgradeConfigPool;
    for (const auto& [name, storedLevel] : levels) {
        // Saves hold names, not addresses, so the card is looked up in the pool. An unknown name
        // is skipped and the rest is still restored.
        const auto match = std::ranges::find(pool, name, &UpgradeConfig::Name);
        if (match == pool.end()) {
            Log::Warning("Could not find config with name {}", name);
            continue;
        }
        const UpgradeConfig& config = **match;
        // Reported, then limited: 7 on a cap of 5 restores 5, and a negative level adds nothing. A
        // card that starts at 1 and was stored at 3 gets two more calls.
        if (storedLevel < 0 || storedLevel > config.MaxLevel())
            Log::Warning("The stored level {} of {} is out of range", storedLevel, name);

        // A stored level includes the starting levels, which are applied already.
        while (GetUpgradeLevel(config) < std::min(storedLevel, config.MaxLevel()))
            AddUpgrade(config);
    }
}

}
