/*
 * Directs the last act: the player enters the arena, the boss is created and introduced, the fight
 * runs until he is gone, and the ending shows the car driving off. The boss is passed along as an
 * EnemyLife, which tests false once he is gone, so the steps check it again after their waits. His
 * model is held separately because the ending needs it after his death. The intro leaves cutscene
 * mode again, while the ending enters it and stays there.
 */
#include "Game/Scripts/Gameplay/Story/FirstStory.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/ScopeExit.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Camerawork/Fader.h"
#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Effects/AnimationEvents.h"
#include "Game/Scripts/Gameplay/Effects/OnFloorHints.h"
#include "Game/Scripts/Gameplay/LevelGoals/BossHealthDisplay.h"
#include "Game/Scripts/Gameplay/LevelGoals/FinalGoalCar.h"
#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/Maps/MapPart.h"
#include "Game/Scripts/Gameplay/Maps/MapPartLock.h"
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemySpawner.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityManager.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/UserInterface/OnScreenHints.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Sounds/Music.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

constexpr int MapNumber = 5;
constexpr int ArenaZone = 0;

constexpr std::string_view BossStepSound = "boss_cutscene_step";
constexpr int DistantSteps = 3;
constexpr float BeatSeconds = 0.5f;

// The one direction for the boss's walk, his facing and his first stride, so a change here turns
// the whole entrance.
constexpr Vec3 IntoArena = Axis::Right;
constexpr float WalkDistance = 7;
constexpr float ArrivalDistance = 1;
/// The player, who cannot move now, may stand in the boss's way.
constexpr float LongestWalkSeconds = 6;
constexpr float RoarYaw = 165;
constexpr float RoarZoom = 0.5f;
constexpr float RoarSeconds = 1;
/// Takes the boss clear of the lock behind him.
constexpr float FirstStrideDistance = 2;

constexpr float FinishingDamage = 99999;
constexpr float CheerZoom = 0.34f;
constexpr float FadeSeconds = 0.5f;
constexpr float EngineFadeSeconds = 5;

}

Task<> FirstStory::FinalBoss(CancellationToken token)
{
    const FinalBossReferences& references = _finalBossReferences;
    OnActStart(MapNumber);
    if (references.MapPartToOpen->IsActive())
        co_await references.MapPartToOpen->ActivatePartWithAnimation();
    co_await AwaitPlayerInArena(token);

    const EnemyLife boss = CreateBoss();
    // Taken now because FightBoss returns when the boss tests false, and he can no longer be asked
    // for his model then.
    const Ref<EnemyModel> bossModel = boss->Model();
    co_await PlayBossIntro(boss, token);
    co_await FightBoss(boss, token);
    co_await PlayEnding(bossModel, token);

    // The story ends in cutscene mode, under the victory panel.
    _finishedTheStory = true;
    // This act's row lists no ids, so nothing is written; the call still throws if the story was
    // cancelled.
    OnActCompleted();
}

Task<> FirstStory::AwaitPlayerInArena(CancellationToken token)
{
    const Ref<MapPart> arena = _finalBossReferences.CurrentMapPart;
    // A player already inside needs no guidance, and the act goes straight on to the boss.
    if (arena->Bounds.Contains(_playerUnit->Position()))
        co_return;

    // A run resumed at this act begins by the camp, out of the arena. The car is pointed out, and a line on the ground
    // leads past it into the arena's middle, as the car's west end is still outside.
    const Ref<SceneObject> car = _goal->CarTransform();
    // It stays with the arena, for the line to fade out towards it.
    const Ref<SceneObject> middle = SceneObject::Create("Middle");
    middle->SetParent(&arena->Object());
    // The height is set to 0 to keep the end of the line on the ground, whatever the height of the
    // bounds' centre.
    middle->SetPosition({arena->Bounds.center.x, 0, arena->Bounds.center.z});
    const FloorHintHandle path = _onFloorHints->StartHinting(_playerUnit->Object(), *middle);
    _onScreenHints->AddItemTooLookAt(*car, _deliverySpatialHintIcon);
    co_await AwaitPlayerInside(arena, token);
    _onScreenHints->RemoveItemTooLookAt(car);
    _onFloorHints->StopHinting(path);
}

EnemyLife FirstStory::CreateBoss()
{
    const Vec3 position = _finalBossReferences.BossSpawnPoint->Position();
    EnemyUnit& boss = _enemyFactory->Create(*_finalBossReferences.BossConfig, position, false);
    boss.SetTargets({_playerUnit});
    // He stays passive through the intro, where the script moves him, until FightBoss enables his
    // behaviour.
    boss.DisableBehavior();
    boss.Movement().WarpTo(position, LookRotation(IntoArena));
    return boss;
}

// Each stage runs only if the boss is still there, but the locks, the camera and the end of
// cutscene mode come regardless. Without that, losing him midway would leave the player without
// controls. The early return is harmless to this pairing, as cutscene mode has not begun by then.
Task<> FirstStory::PlayBossIntro(EnemyLife boss, CancellationToken token)
{
    co_await AwaitToStartCutscene();
    if (!boss)
        co_return;
    OnBeginCutscene().Detach();
    _cutsceneSkipInterface->Show(SkipOfferDelay).Detach();
    // Lifts the lock that FreezeUnits gives to listed units, as he has to walk in while the other
    // enemies stand still.
    boss->LockForCutscene = false;
    const Ref<EnemyModel> model = boss->Model();

    co_await HearBossComing(token);
    if (boss) {
        _cameraFollow->SetTarget(boss->Object());
        co_await Delay(BeatSeconds, token);
    }
    // His steps shake the camera from here to the end of the intro.
    Owner stepListener;
    if (boss) {
        model->GetAnimationEvents().OnEvent.Subscribe(
            stepListener, [this](const std::string& name) { HandleBossAnimationEvent(name); });
        co_await BreakLog(model, token);
        co_await WalkIntoArena(boss);
    }
    if (boss) {
        RoarAtCamera(*boss, token).Detach();
        boss->Health().SetDisplay(*_bossHealthDisplay, false, false, 0);
        co_await _bossHealthDisplay->Show();
    }
    co_await MoveArenaLocks(&MapPartLock::Show);
    co_await Delay(BeatSeconds, token);

    _cameraFollow->SetTarget(_playerUnit->Object());
    _cutsceneSkipInterface->Hide();
    OnEndCutscene();
}

Task<> FirstStory::HearBossComing(CancellationToken token)
{
    co_await Delay(1.5f);
    SceneObject& car = _goal->CarTransform();
    co_await Punch(car, Vec3(1), Vec3(0.1f), BeatSeconds, 2, [&car](Vec3 scale) { car.SetLocalScale(scale); });
    // A step takes about a second, half for the shake and half for the pause, so the three last
    // about three seconds.
    for (int step = 0; step < DistantSteps; ++step) {
        _soundPlayer->PlaySound(BossStepSound, ESoundSource::Gameplay);
        co_await _cameraFollow->Shake(0.15f, BeatSeconds, 5);
        co_await Delay(BeatSeconds, token);
    }
}

Task<> FirstStory::BreakLog(Ref<EnemyModel> model, CancellationToken token)
{
    const FinalBossReferences& references = _finalBossReferences;
    // Only the swing needs the model. The log breaks and the barrier goes even if he is gone.
    if (model)
        model->SetTrigger("Attack1");
    co_await Delay(BeatSeconds, token);

    references.LogAnimation->Play();
    _soundPlayer->PlaySound("boss_break_log", ESoundSource::Gameplay);
    _cameraFollow->Shake(0.3f, BeatSeconds, 5);
    co_await Delay(references.LogAnimation->Length() + 0.7f);
    // PlayBossIntro awaits this before WalkIntoArena, so the barrier is off before he sets out.
    references.MaxExitBarrier->SetActive(false);
}

Task<> FirstStory::WalkIntoArena(EnemyLife boss)
{
    if (!boss)
        co_return;
    const Vec3 target = boss->Position() + IntoArena * WalkDistance;
    boss->Model()->SetIsMoving(true);
    boss->Model()->SetMovementSpeed(1);
    boss->Movement().SetDestination(target);

    // A missing boss counts as arrived, which ends the wait; the check after it then leaves. With
    // a walk of 7 and a tolerance of 1, he arrives after about 6 units.
    const auto hasArrived = [&] { return !boss || Distance(boss->Position(), target) < ArrivalDistance; };
    const float deadline = Time::Now() + LongestWalkSeconds;
    co_await WaitUntil([&] { return hasArrived() || Time::Now() > deadline; });
    if (!boss)
        co_return;
    // After a timeout he is put on the target, so the rest of the intro finds him in the same
    // place as after a free walk.
    if (!hasArrived())
        boss->Movement().WarpTo(target, LookRotation(IntoArena));
    // He may be up to 1 unit short of the target, and without this would keep heading for it.
    boss->Movement().SetDestination(std::nullopt);
    boss->Model()->SetIsMoving(false);
}

/// He comes in seen from the side. This shows his face while the bar and the locks come up, and holds nothing back.
Task<> FirstStory::RoarAtCamera(EnemyUnit& boss, CancellationToken token)
{
    SceneObject& body = boss.Object();
    // The turn is not awaited, so it runs alongside the zoom below, which takes the same half
    // second.
    Tween(body.Rotation(), Yaw(RoarYaw), BeatSeconds).Ease(EEase::InOutSine).Play(*boss.Model(), [&body](Quat turn) {
        body.SetRotation(turn);
    });
    boss.Model()->SetTrigger("Roar");
    // Half a second in, one of shaking and half a second out make two seconds, and the zoom ends
    // at 0, where it began.
    co_await ZoomCamera(0, RoarZoom, BeatSeconds, token);

    _soundPlayer->PlaySound("boss_roar", ESoundSource::Gameplay);
    co_await _cameraFollow->Shake(0.12f, RoarSeconds, 12);
    co_await ZoomCamera(RoarZoom, 0, BeatSeconds, token);
}

// Taking the method as a parameter lets the intro raise the locks and the ending lower them with
// one loop. The task completes when the slowest lock has finished.
Task<> FirstStory::MoveArenaLocks(Task<> (MapPartLock::*move)())
{
    std::vector<Task<>> moves;
    for (const Ref<MapPartLock>& lock : _finalBossReferences.Locks)
        moves.push_back(((*lock).*move)());
    return WhenAll(std::move(moves));
}

void FirstStory::HandleBossAnimationEvent(const std::string& animationEvent)
{
    if (animationEvent != "Step")
        return;
    _cameraFollow->Shake(0.1f, 0.25f, 3);
    _soundPlayer->PlaySound(BossStepSound, ESoundSource::Gameplay);
}

Task<> FirstStory::FightBoss(EnemyLife boss, CancellationToken token)
{
    co_await Delay(BeatSeconds, token);
    if (!boss)
        co_return;
    // The move comes before the behaviour is enabled, so his own movement starts from the new
    // place.
    boss->Movement().WarpTo(boss->Position() + IntoArena * FirstStrideDistance, boss->Rotation());
    boss->EnableBehavior();
    _onScreenHints->AddItemTooLookAt(boss->Object(), _finalBossReferences.SpatialHintIcon);

    // Linked to the story's token, so the helpers' wave stops with the story or, through the
    // Cancel below, with the boss.
    CancellationSource helpWave(token);
    _enemySpawner->SpawnWave(*_finalBossReferences.BossHelpWave, ArenaZone, helpWave.Token()).Detach();
    _music->UpdateMusic(Music::EMusic::Battle);
    PlayerAbilityUser::IsActiveCombat = true;

    co_await WaitUntil([&] { return !boss; }, token);
    // The flag is static. It is cleared here for the ending, and OnDestroy clears it for a fight
    // that was cut off.
    PlayerAbilityUser::IsActiveCombat = false;
    helpWave.Cancel();
}

Task<> FirstStory::PlayEnding(Ref<EnemyModel> bossModel, CancellationToken token)
{
    co_await AwaitToStartCutscene();
    OnBeginCutscene().Detach();
    std::vector<Ref<EnemyModel>> bodies = KillAllEnemies();
    // The boss is already dead, so KillAllEnemies cannot be relied on to find him; his body is
    // added by hand.
    bodies.push_back(bossModel);
    co_await Delay(1);

    // The reverse of the camera's forward direction, flattened, turns the player to face the
    // viewer without tilting.
    _playerUnit->Movement().RotateTo(-Flatten(_cameraFollow->Forward()));
    _playerUnit->PlayerModel()->SetTrigger("Cheer");
    _soundPlayer->PlaySound("hero_joy", ESoundSource::Gameplay);
    _cameraFollow->NormalizedZoom = CheerZoom;
    co_await MoveArenaLocks(&MapPartLock::Hide);
    co_await Delay(2, token);

    _soundPlayer->PlaySound("engine_start", ESoundSource::Gameplay);
    // Awaited to the end, so that the black screen hides the change of cameras and the clearing of
    // the arena.
    co_await _fader->Show(FadeSeconds);
    StageDriveAway(bodies);
    co_await WatchCarLeave();
}

std::vector<Ref<EnemyModel>> FirstStory::KillAllEnemies()
{
    std::vector<Ref<EnemyModel>> bodies;
    // The loop walks a copy, as a death may change the controller's own list.
    const std::vector<Ref<Unit>> units = _unitsLifetimeController->GetUnits();
    for (const Ref<Unit>& unit : units) {
        // Units of other kinds and empty entries both give null and are passed over.
        if (auto* enemy = dynamic_cast<EnemyUnit*>(unit.Get())) {
            // The model is noted before the damage, since the unit may not be usable after it.
            bodies.emplace_back(enemy->Model());
            enemy->Health().DealDamage(FinishingDamage, EDamageType::Regular);
        }
    }
    return bodies;
}

// Nothing is awaited in here, so the whole swap happens in one go behind the fade. The drive
// starts last, and PlayEnding calls WatchCarLeave straight after, which brings the picture back.
void FirstStory::StageDriveAway(const std::vector<Ref<EnemyModel>>& bodies)
{
    _playerAbilityUser->DeactivateAbilities();
    _cameraFollow->Object().SetActive(false);
    _finalBossReferences.Camera->SetActive(true);
    _unitsLifetimeController->DisposeAllEnemies();
    for (const Ref<EnemyModel>& body : bodies) {
        if (body)
            body->Object().SetActive(false);
    }
    CurrencyPickup::DestroyAll();
    _abilityManager->ClearAllOffers();
    _playerUnit->Object().SetActive(false);
    _goal->Car().PlayFinalDriveAnimation().Detach();
}

Task<> FirstStory::WatchCarLeave()
{
    // Listening from the clip's first frame, as one long frame could carry it past the event.
    bool isMoving = false;
    // Declared after the flag and so destroyed before it, which keeps the callback from writing to
    // a flag that no longer exists.
    Owner listener;
    _goal->AnimationEvents().AddOneTimeCallback("StartMoving", listener, [&isMoving] { isMoving = true; });

    co_await Delay(0.1f);
    _fader->Hide(FadeSeconds).Detach();
    co_await Delay(0.3f);

    // A looping sound would outlive the scene.
    SoundHandle engine = _soundPlayer->PlaySound("engine_loop_idle", ESoundSource::Gameplay);
    // The handle is captured by reference, so this stops whichever loop it holds on leaving, the
    // idling one or the driving one, even when a wait throws.
    const ScopeExit stopEngine([&engine] { engine.Stop(); });
    engine.SetLooping(true);
    co_await WaitUntil([&isMoving] { return isMoving; });

    // The idling loop has to stop before the handle is reused, as nothing here could reach it
    // afterwards.
    engine.Stop();
    engine = _soundPlayer->PlaySound("engine_loop", ESoundSource::Gameplay);
    engine.SetLooping(true);
    engine.FadeOut(EngineFadeSeconds).Detach();
    // Waits as long as the fade takes, so the engine has died away before the scope's end stops it
    // and the act finishes.
    co_await Delay(EngineFadeSeconds);
}

}
