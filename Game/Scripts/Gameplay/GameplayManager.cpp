/*
 * Conducts one run from start to restart. Start launches the loop, loads progress, ties saving to
 * change events and begins the story. Each pass of the loop waits out pauses, updates the goal and
 * abilities, settles offers, level-ups and death, and then steps the clock, physics and units.
 * Offers and panels are awaited inside the loop, so the world stands still while a choice is open.
 * A victory, or a loss answered with a new game, clears the saves and reloads the scene.
 */
#include "Game/Scripts/Gameplay/GameplayManager.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NumberFormat.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Camerawork/Fader.h"
#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Effects/CritParticleSpawner.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Gameplay/Inputs/IPlayerInput.h"
#include "Game/Scripts/Gameplay/LevelGoals/FinalGoalCar.h"
#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"
#include "Game/Scripts/Gameplay/Story/DialogueWindow.h"
#include "Game/Scripts/Gameplay/Story/FirstStory.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/IPushable.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityManager.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeManager.h"
#include "Game/Scripts/Gameplay/UserInterface/GoalHint.h"
#include "Game/Scripts/Gameplay/UserInterface/UpgradeProgressHUD.h"
#include "Game/Scripts/Integrations/PlatformCalls/IPlatformCalls.h"
#include "Game/Scripts/Settings/GameSettings.h"
#include "Game/Scripts/Sounds/AudioListenerMovement.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"

namespace Game::Scripts::Gameplay {

namespace {

constexpr int FramesPerSecond = 60;
constexpr float AdOfferInterval = 60; ///< Seconds of game time.
constexpr float GameplayVolumeDuringLevelUp = 0.3f;
constexpr float ReviveHealth = 9999;
// Share of maximum health: 190 damage for a maximum of 200.
constexpr float DebugDamageShare = 0.95f;
constexpr int DebugOfferSize = 2;

}

void GameplayManager::Describe(Fields& fields)
{
    fields.Inject(_currencyHudFactory);
    fields.Inject(_unitsLifetimeController);
    fields.Inject(_gameplayFinish);
    fields.Inject(_upgradeManager);
    fields.Inject(_wallet);
    fields.Inject(_gameTimer);
    fields.Inject(_camera);
    fields.Inject(_player);
    fields.Inject(_goal);
    fields.Inject(_abilityManager);
    fields.Inject(_playerAbilityUser);
    fields.Inject(_critParticleSpawner);
    fields.Inject(_fader);
    fields.Inject(_goalHint);
    fields.Inject(_gameSettings);
    fields.Inject(_audioListenerMovement);
    fields.Inject(_story);
    fields.Inject(_fullscreenInteraction);
    fields.Inject(_initialStateConfig);
    fields.Inject(_dialogueWindow);
    fields.Inject(_playerInput);
    fields.Inject(_soundPlayer);
    fields.Inject(_platformCalls);

    fields.Data("editorFps", _editorFps);
    fields.Required("enemyRepeller", _enemyRepeller);
    fields.Data("playStory", _playStory);
}

void GameplayManager::Start()
{
    CreateGameplay().Detach();
    // The first pass runs here, before anything is loaded.
    GameLoop().Detach();

    // Crit belongs to the class and not to one dealer, so a single subscription is enough.
    CustomDamageDealer::Crit.Subscribe(*this, &GameplayManager::OnCrit);
    _player->Health().SecondWindConsumed.Subscribe(*this, &GameplayManager::OnPlayerSecondWind);

    const bool isEditor = Service<Device>().IsEditor();
    Time::SetFrameCap(isEditor ? _editorFps : FramesPerSecond);
    _allowDebugInputs = isEditor;
    if (_initialStateConfig->MuteMusicAndAmbient) {
        _soundPlayer->Mute(ESoundSource::Music);
        _soundPlayer->Mute(ESoundSource::Ambient);
    }

    // CleanupAndRestart resets these; a saver whose state must not survive into a new game belongs
    // in this list.
    _resetOnNewGame = {_upgradeManager, _abilityManager, _story.Get(), &_player->Attack(), &_goal->Car()};
    const int savedAct = LoadProgress();
    // Comes after LoadProgress, so that events raised by that loading do not trigger a save.
    SaveProgressOnChange();
    if (_playStory)
        StartStory(savedAct);
}

void GameplayManager::OnDestroy()
{
    // The story runs detached, and this token is what stops it here.
    _storyCts.Cancel();
}

Task<> GameplayManager::CreateGameplay()
{
    _camera->SetTarget(_player->Object());
    _audioListenerMovement->SetFollowTarget(_player->Object());
    co_await _currencyHudFactory->Create();
}

// Leaves out the car, which StartStory loads only when an act was saved.
int GameplayManager::LoadProgress()
{
    _upgradeManager->Load();
    _abilityManager->Load();
    const int savedAct = _story->Load();
    _player->Attack().Load();
    return savedAct;
}

// Ties each object's event to its own Save. Upgrades and abilities are saved by the loop instead,
// after a level-up or an offer.
void GameplayManager::SaveProgressOnChange()
{
    PlayerSpecializedAttack& attack = _player->Attack();
    attack.WeaponChanged.Subscribe(attack, &PlayerSpecializedAttack::Save);
    _story->CurrentActChanged.Subscribe(*_story, &FirstStory::Save);
    FinalGoalCar& car = _goal->Car();
    car.VisualUpdated.Subscribe(car, &FinalGoalCar::Save);
}

void GameplayManager::StartStory(int savedAct)
{
    // Subscribed before the story plays, so that its first act is heard too.
    _story->ActStarted.Subscribe(*this, &GameplayManager::OnActStart);

    int act = savedAct;
    // Act 0 counts as nothing saved. A saved 3 resumes at act 3 with the car restored; a saved 0
    // takes the configured act, which has a separate value for the editor.
    if (savedAct != 0)
        _goal->Car().Load();
    else
        act = Service<Device>().IsEditor() ? _initialStateConfig->StartingActEditor : _initialStateConfig->StartingAct;
    _story->PlayStory(_storyCts.Token(), act).Detach();
}

Task<> GameplayManager::GameLoop()
{
    for (;;) {
        _abilityManager->UpdateCurrentAct(_story->CurrentAct());
        HandleDebugKeys();

        // Nothing below runs while a hint, the settings or a dialogue is open. Only StepWorld
        // ticks the game clock, so game time stops as well.
        co_await WaitUntil([this] { return !_goalHint->ShouldPauseTheGame() && !_gameSettings->IsShowing(); });
        co_await WaitUntil([this] { return !_dialogueWindow->Object().IsActiveSelf(); });

        // Read after the waits, so that the length of a pause is not counted.
        const float delta = Time::Delta();
        _timeSinceStart += delta;
        _goal->UpdateGoal(delta);
        if (!_fullscreenInteraction->IsInteracting())
            _playerAbilityUser->UpdateAbilities(delta);

        if (_abilityManager->OfferIsDisplayed()) {
            // The loop holds here until the offer closes, and saves the abilities only then.
            co_await WaitUntil([this] { return !_abilityManager->OfferIsDisplayed(); });
            _abilityManager->Save();
        }
        // At most one level-up a pass; coins enough for two leave the second to the next pass.
        if (IsLevelUpDue())
            co_await LevelUp();
        // Lose runs only when health is used up. After New Game the scene is already being
        // reloaded, so the loop ends; after Continue this pass goes on with the revived player.
        if (_player->Health().CurrentHealth() <= 0 && co_await Lose() == ELoseReaction::NewGame)
            co_return;

        // Still the delta from before any panel, so time spent choosing does not reach the world.
        StepWorld(delta);

        if (_story->FinishedTheStory())
            co_return co_await Win();
        co_await NextFrame();
    }
}

bool GameplayManager::IsDebugKeyDown(EKey key) const
{
    return _allowDebugInputs && Service<Input>().KeyDown(key);
}

// K hurts the player, O shows an offer window and P creates an offer. L, which forces a level-up,
// is read in IsLevelUpDue.
void GameplayManager::HandleDebugKeys()
{
    if (IsDebugKeyDown(EKey::K))
        _player->Health().DealDamage(_player->Health().MaxHealth() * DebugDamageShare, EDamageType::Regular);
    if (IsDebugKeyDown(EKey::O))
        _abilityManager->ShowOfferWindow(DebugOfferSize, true).Detach();
    if (IsDebugKeyDown(EKey::P))
        _abilityManager->CreateAbilityOffer(false);
}

bool GameplayManager::IsLevelUpDue() const
{
    // Reaching the required score exactly is enough. An open interaction puts the level-up off,
    // and the coins stay in the wallet until it ends.
    return !_fullscreenInteraction->IsInteracting()
        && (_wallet->GetCurrency(ECurrency::Coin) >= _upgradeManager->RequiredScore() || IsDebugKeyDown(EKey::L));
}

void GameplayManager::StepWorld(float delta)
{
    // Ticked first, so that subscribers such as EnemyRepeller set their pushes before physics and
    // units are updated.
    _gameTimer->Tick(delta);
    Log::Guard("Stepping physics and units", [&] {
        Service<PhysicsWorld>().Step(delta);
        _unitsLifetimeController->UpdateUnits(delta);
    });
}

Task<> GameplayManager::LevelUp()
{
    _playerInput->CancelInput();
    _fullscreenInteraction->BeginInteraction("LevelUp");
    _soundPlayer->PlaySound("level_up", ESoundSource::UI);
    _soundPlayer->AdjustVolume(ESoundSource::Gameplay, GameplayVolumeDuringLevelUp);
    // Paid before the level-up is triggered, while the required score is still the one that was
    // reached. After the debug key the coins may fall short, and the level-up goes ahead
    // regardless.
    _wallet->TrySpendCurrency(ECurrency::Coin, _upgradeManager->RequiredScore());

    co_await _upgradeManager->TriggerLevelUp();

    _soundPlayer->PlaySound("level_up_close", ESoundSource::UI);
    _soundPlayer->AdjustVolume(ESoundSource::Gameplay, 1);
    // The exchange reads the flag and clears it in one step, so later level-ups do not start a
    // second series of offers.
    if (std::exchange(_isFirstLevelUp, false))
        _abilityManager->BeginSpawningAdOffers(AdOfferInterval).Detach();
    _fullscreenInteraction->EndInteraction();
    RepelEnemies();
    _upgradeManager->Save();
}

Task<ELoseReaction> GameplayManager::Lose()
{
    _platformCalls->Call(EPlatformCall::GameplayStop);
    const ELoseReaction reaction = co_await _gameplayFinish->ManageLose(_canRevive);
    _platformCalls->Call(EPlatformCall::GameplayStart);
    // Cleared after either answer, so a later death in the same run is shown without a revival.
    _canRevive = false;

    if (reaction == ELoseReaction::Continue) {
        Revive();
    } else {
        // False reports a lost level; Win and a change of map report true.
        _platformCalls->Call(EPlatformCall::LevelFinish, {false});
        CleanupAndRestart();
    }
    co_return reaction;
}

void GameplayManager::Revive()
{
    if (_player->Grabber().IsHolding())
        _player->Grabber().DropItemOnGround();
    // A push left over from before the death would otherwise carry the revived player along.
    if (IPushable* pushable = _player->GetComponent<IPushable>())
        pushable->ResetPushVelocity();
    _player->Health().RestoreHealth(ReviveHealth);
    RepelEnemies();
}

Task<> GameplayManager::Win()
{
    _platformCalls->Call(EPlatformCall::GameplayStop);
    _platformCalls->Call(EPlatformCall::LevelFinish, {true});
    // A progress of 0.75 is shown as 75.
    const std::string progress = FormatFixed(_upgradeManager->GetProgress() * 100, 0);
    co_await _gameplayFinish->ManageVictory(static_cast<float>(_timeSinceStart), progress);
    _platformCalls->Call(EPlatformCall::GameplayStart);
    // Restart is the only victory reaction, so the result is not examined.
    CleanupAndRestart();
}

// For the push, the rotation matters only to an enemy exactly at the centre, which EnemyRepeller
// drives along its own forward axis.
void GameplayManager::RepelEnemies(Quat rotation)
{
    _enemyRepeller.Instantiate(_player->Position(), rotation);
    _player->PlayerModel()->PlayLevelUpParticles().Detach();
}

void GameplayManager::CleanupAndRestart()
{
    _fader->Hide(0).Detach();
    _fullscreenInteraction->EndInteraction();
    // Reset before the reload, because the new scene's Start loads these saves again.
    for (ISaveResetable* saver : _resetOnNewGame)
        saver->ResetSave();
    Scene& scene = Service<Scene>();
    scene.Load(scene.Name());
}

void GameplayManager::OnActStart()
{
    const int map = _story->CurrentMap();
    // Several acts can share a map, and only a change of map is reported. Maps 1, 1, 2 give a
    // start of 1, nothing, then a finish and a start of 2.
    if (map == _lastUpdateMapId)
        return;
    // Zero means that no map has been reported yet, so there is none to finish.
    if (_lastUpdateMapId != 0)
        _platformCalls->Call(EPlatformCall::LevelFinish, {true});
    _platformCalls->Call(EPlatformCall::LevelStart, {map});
    _lastUpdateMapId = map;
}

void GameplayManager::OnCrit(const CritInfo& info)
{
    // One unit above the receiver's position; the particles and the sound share this point.
    const Vec3 position = info.Receiver->Transform().Position() + Axis::Up;
    _critParticleSpawner->Spawn(position);
    _soundPlayer->PlaySound("crit", position, 1, ESoundSource::Gameplay);
}

void GameplayManager::OnPlayerSecondWind()
{
    RepelEnemies(_player->Rotation());
}

}
