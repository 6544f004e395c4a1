#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Inputs/IPlayerInput.h"
#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"
#include "Game/Scripts/Gameplay/Story/DialogueWindow.h"
#include "Game/Scripts/Gameplay/Story/FirstStory.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityManager.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeManager.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradesConfig.h"
#include "Game/Scripts/Gameplay/UserInterface/LosePanel.h"
#include "Game/Scripts/Gameplay/UserInterface/VictoryPanel.h"
#include "Game/Scripts/Settings/GameSettings.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"

#include <array>
#include <vector>

namespace Playtest {

using namespace Game::Scripts;

enum class EWindow { None, LevelUp, AbilityOffer, Dialogue, Settings, Lose, Victory };

constexpr auto EnumNames(EWindow)
{
    return std::array{"none", "level-up", "ability-offer", "dialogue", "settings", "lose", "victory"};
}

/// What the bots and the report may see of one gameplay scene. It is all const: a bot changes nothing but by input.
/// It must be dropped when its scene goes.
class GameView {
public:
    /// Of the gameplay scene that has just been loaded.
    explicit GameView(Container& services);

    /// Looks again, after a frame that took `realDelta` seconds.
    void Refresh(float realDelta);

    /// The living enemies.
    const std::vector<const EnemyUnit*>& Enemies() const { return _enemies; }
    /// The topmost of what waits for an answer.
    EWindow Window() const { return _window; }
    /// Real seconds for which that window, or that line of a dialogue, has been up.
    float WindowAge() const { return _windowAge; }
    /// Null unless it is the open window.
    const LosePanel* Lose() const { return _window == EWindow::Lose ? _lose.Get() : nullptr; }
    const VictoryPanel* Victory() const { return _window == EWindow::Victory ? _victory.Get() : nullptr; }
    /// The open panel offers nothing but a new game.
    bool IsGameOver() const;
    float HealthShare() const;

    const PlayerUnit& player;
    const FirstStory& story;
    const UnitsLifetimeController& units;
    const Map& map;
    const FixAnObjectGoal& goal;
    const Wallet& wallet;
    const UpgradeManager& upgrades;
    const UpgradesConfig& upgradesConfig;
    const AbilityManager& chests;
    const PlayerAbilityUser& abilities;
    const FullscreenInteraction& modalLock;
    const IPlayerInput& input;
    const UpgradeSelectionWindow& levelUpWindow;
    const AbilityOfferWindow& offerWindow;
    const DialogueWindow& dialogue;
    const GameSettings& settings;
    const CutsceneSkipInterface& skipControl;

private:
    EWindow FindWindow();

    std::vector<const EnemyUnit*> _enemies;
    Ref<const LosePanel> _lose;
    Ref<const VictoryPanel> _victory;
    EWindow _window = EWindow::None;
    float _windowAge = 0;
    int _dialogueLine = 0;
};

}
