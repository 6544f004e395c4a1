#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Input/Key.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/GameplayFinish.h"

#include <vector>

namespace Game::Scripts::Camerawork {
class CameraFollowWithOffset;
class Fader;
}
namespace Game::Scripts::Economy {
class Wallet;
}
namespace Game::Scripts::Effects {
class CritParticleSpawner;
}
namespace Game::Scripts::Gameplay::Inputs {
class IPlayerInput;
}
namespace Game::Scripts::Gameplay::LevelGoals {
class FixAnObjectGoal;
}
namespace Game::Scripts::Gameplay::Story {
class FirstStory;
class DialogueWindow;
}
namespace Game::Scripts::Gameplay::Units {
class UnitsLifetimeController;
class PlayerUnit;
}
namespace Game::Scripts::Gameplay::Units::Components::Attacks {
struct CritInfo;
}
namespace Game::Scripts::Gameplay::Upgrades {
class UpgradeManager;
}
namespace Game::Scripts::Gameplay::Upgrades::Abilities {
class AbilityManager;
}
namespace Game::Scripts::Gameplay::UserInterface {
class UpgradeProgressHUD;
class GoalHint;
}
namespace Game::Scripts::Integrations::PlatformCalls {
class IPlatformCalls;
}
namespace Game::Scripts::Integrations::Saves {
class ISaveResetable;
}
namespace Game::Scripts::Settings {
class GameSettings;
}
namespace Game::Scripts::Sounds {
class AudioListenerMovement;
class ISoundPlayer;
}
namespace Game::Scripts::Utils {
class FullscreenInteraction;
}

namespace Game::Scripts::Gameplay {

class GameTimer;
class PlayerInitialStateConfig;

/// Runs one run, from the scene's start to its reload. It owns the only simulation loop: each frame makes one pass,
/// in which game time, physics and the units advance together. The game is paused by not advancing: every window
/// that pauses it is awaited inside a pass, while the interface, camera and sound go on.
class GameplayManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Forgets the run's progress and reloads the scene.
    void CleanupAndRestart();

private:
    void Start() override;
    void OnDestroy() override;

    Task<> CreateGameplay();
    /// Returns the stored act, or 0.
    int LoadProgress();
    void SaveProgressOnChange();
    void StartStory(int savedAct);

    Task<> GameLoop();
    bool IsDebugKeyDown(EKey key) const;
    void HandleDebugKeys();
    bool IsLevelUpDue() const;
    void StepWorld(float delta);

    Task<> LevelUp();
    Task<ELoseReaction> Lose();
    void Revive();
    Task<> Win();
    void RepelEnemies(Quat rotation = {});

    void OnActStart();
    void OnCrit(const CritInfo& info);
    void OnPlayerSecondWind();

    Factory<UpgradeProgressHUD>* _currencyHudFactory = nullptr;
    UnitsLifetimeController* _unitsLifetimeController = nullptr;
    GameplayFinish* _gameplayFinish = nullptr;
    UpgradeManager* _upgradeManager = nullptr;
    Wallet* _wallet = nullptr;
    GameTimer* _gameTimer = nullptr;
    Ref<CameraFollowWithOffset> _camera;
    Ref<PlayerUnit> _player;
    Ref<FixAnObjectGoal> _goal;
    AbilityManager* _abilityManager = nullptr;
    PlayerAbilityUser* _playerAbilityUser = nullptr;
    Ref<CritParticleSpawner> _critParticleSpawner;
    Ref<Fader> _fader;
    Ref<GoalHint> _goalHint;
    Ref<GameSettings> _gameSettings;
    Ref<AudioListenerMovement> _audioListenerMovement;
    Ref<FirstStory> _story;
    FullscreenInteraction* _fullscreenInteraction = nullptr;
    const PlayerInitialStateConfig* _initialStateConfig = nullptr;
    Ref<DialogueWindow> _dialogueWindow;
    Ref<IPlayerInput> _playerInput;
    ISoundPlayer* _soundPlayer = nullptr;
    IPlatformCalls* _platformCalls = nullptr;

    int _editorFps = 40;
    Template<> _enemyRepeller;
    bool _playStory = true; ///< Without the story the level stands empty, for trying things out.

    int _lastUpdateMapId = 0; ///< The map last reported as started; 0 for none.
    bool _isFirstLevelUp = true;
    CancellationSource _storyCts;
    double _timeSinceStart = 0; ///< Seconds played, for the victory panel.
    bool _canRevive = true;
    bool _allowDebugInputs = false;
    std::vector<ISaveResetable*> _resetOnNewGame;
};

}
