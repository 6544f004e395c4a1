#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Scripts/Integrations/Saves/ISaveResetable.h"
#include "Game/Scripts/Integrations/Saves/SavedValue.h"

#include <vector>

namespace Game::Scripts::Gameplay {
class PlayerInitialStateConfig;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}
namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class WeaponConfig;
}
namespace Game::Scripts::Integrations::Saves {
class ISaveLoad;
}

namespace Game::Scripts::Gameplay::Upgrades {

class UpgradeConfig;
class UpgradesConfig;
class UpgradeSelectionWindow;
class WeaponsConfig;

/// The player's level and upgrades for one run: it prices a level-up, rolls its cards, applies the choice, and stores
/// and restores all that.
class UpgradeManager final : public Owner, public ISaveResetable {
public:
    /// Applies the starting upgrades.
    UpgradeManager(UpgradeSelectionWindow& upgradeSelectionWindow, const UpgradesConfig& upgradesConfig,
        const PlayerInitialStateConfig& playerInitialStateConfig, ISaveLoad& saveLoad, PlayerUnit& playerUnit,
        const WeaponsConfig& weaponsConfig);

    /// The number of level-ups taken.
    int CurrentLevel() const { return _currentLevel; }
    /// The price of the next level-up, in coins.
    int RequiredScore() const;
    /// 0 for one that was never taken.
    int GetUpgradeLevel(const UpgradeConfig& config) const;
    /// The share of all upgrades and weapons that this run has used.
    float GetProgress() const;

    /// Runs one choice, and completes when the window has closed.
    Task<> TriggerLevelUp();

    void Save();
    void Load();
    /// The level count and the first-roll flag outlive a new game.
    void ResetSave() override;

    Event<> LevelChanged;

private:
    using Options = std::vector<const UpgradeConfig*>;

    struct OwnedUpgrade {
        const UpgradeConfig* config;
        int level;
    };

    void SetUpgradeWindowData(bool allowReroll);
    bool ShouldOfferTakeAll() const;
    void RollUpgrades();
    bool TryUseFirstUpgradePreset();
    Options DrawOptions() const;

    void OnUpgradeTaken(int index);
    void OnRerollRequest();
    void OnTakeAllRequest();

    bool CanAddThisUpgrade(const UpgradeConfig& config) const;
    void AddUpgrade(const UpgradeConfig& config);
    void ApplyEditorUpgradesToPlayer();
    SavedLevels GetSaveData() const;
    void SetSaveData(const SavedLevels& levels);

    Ref<UpgradeSelectionWindow> _upgradeSelectionWindow;
    const UpgradesConfig& _upgradesConfig;
    const PlayerInitialStateConfig& _playerInitialStateConfig;
    ISaveLoad& _saveLoad;
    Ref<PlayerUnit> _playerUnit;
    const WeaponsConfig& _weaponsConfig;

    int _currentLevel = 0;
    std::vector<OwnedUpgrade> _upgradeLevels; ///< In the order first taken.
    std::vector<const WeaponConfig*> _weaponsThatWereUsedDuringTheGame;
    Options _configs;         ///< The latest roll.
    std::vector<int> _levels; ///< The level that each of those would reach.
};

}
