/*
 * Runs the story's first act as a coroutine: the player wakes up, sees a zombie beating on the
 * goal car, and shoots its head off. WakeUpAct holds the sequence and awaits its helpers in turn,
 * while detached tasks such as the zombie's attack loop and the fades run alongside. The zombie is
 * passed round as an EnemyLife, which tests false once that enemy is gone, so the attack loop and
 * the shot both check it before use. The camera target and the damage numbers are reset before
 * OnActCompleted.
 */
#include "Game/Scripts/Gameplay/Story/FirstStory.h"

#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Camerawork/Fader.h"
#include "Game/Scripts/Effects/AnimationEvents.h"
#include "Game/Scripts/Gameplay/LevelGoals/FinalGoalCar.h"
#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitDrop.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Integrations/PlatformCalls/IPlatformCalls.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

constexpr int MapNumber = 1;

/// The camera starts close above the sleeper.
constexpr Vec3 CloseOffset{0, 5, -1};
constexpr float CloseZoom = 0.9f;
constexpr float FadeInSeconds = 3;
constexpr float OffsetPullSeconds = 15;
constexpr float ZoomPullSeconds = 13;

constexpr float DuelZoom = 0.45f;
constexpr float DuelZoomSeconds = 0.7f;
constexpr float LongestShotSeconds = 1;
constexpr float HeadSpeed = 5;
constexpr float HeadLift = 1.5f;
constexpr float HeadshotDamage = 9999;

// The zombie's blows, by cycle. They swell as the sleeper comes to.
constexpr std::array GruntVariants{5, 1, 0, 6, 1, 0, 6, 1, 0, 6, 1, 0, 6};
// Has 13 entries like GruntVariants, because one beat index, wrapped by the size of GruntVariants,
// reads both arrays.
constexpr std::array StrikeVariants{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0};
constexpr float FirstBlowVolume = 0.35f;
constexpr float CyclesToFullVolume = 3;

}

Task<> FirstStory::WakeUpAct(CancellationToken token)
{
    const WakeUpActReferences& references = _wakeUpActReferences;
    OnActStart(MapNumber);
    co_await AwaitToStartCutscene();
    OnBeginCutscene().Detach();
    _cutsceneSkipInterface->Show(SkipOfferDelay).Detach();

    // Must be read before CloseInOnSleeper, which overwrites the offset; PullCameraBack tweens
    // back to this value.
    const Vec3 playOffset = _cameraFollow->Offset();
    co_await CloseInOnSleeper();
    _playerDamageDealer->ToggleDamageNumbers(false);
    const EnemyLife zombie = CreateFirstZombie();
    // Copied now, as the later aiming needs a position whether or not the zombie is still there.
    const Vec3 zombiePosition = zombie->Position();
    _soundPlayer->PlaySound("wake_up", ESoundSource::Gameplay);
    ZombieAttackingCar(zombie, _goal->Car(), token).Detach();
    _playerUnit->Movement().WarpTo(references.WakeUpAnchor->Position(), references.WakeUpAnchor->Rotation());
    _cameraFollow->SetTarget(_playerUnit->Object());

    co_await PullCameraBack(playOffset, token);
    co_await NoticeZombie(zombiePosition, token);
    // The camera frames the midpoint between the two, so it follows a temporary object, which is
    // destroyed only after the camera is back on the player.
    const Ref<SceneObject> duelTarget = AimCameraAtNewTarget(Lerp(_playerUnit->Position(), zombiePosition, 0.5f));
    ZoomCamera(0, DuelZoom, DuelZoomSeconds, token).Detach();
    co_await ShootHeadOff(zombie, token);
    ZoomCamera(DuelZoom, 0, DuelZoomSeconds, token).Detach();
    _cutsceneSkipInterface->Hide();
    co_await AwaitDialogue(references.Dialogue);

    // Cutscene mode stays on for the next act's first shot.
    _platformCalls->Call(EPlatformCall::GameplayStart);
    _playerDamageDealer->ToggleDamageNumbers(true);
    _cameraFollow->SetTarget(_playerUnit->Object());
    duelTarget->Destroy();
    OnActCompleted();
}

Task<> FirstStory::CloseInOnSleeper()
{
    // Covers the screen at once, so the camera's jump stays hidden until PullCameraBack starts the
    // fade.
    _fader->Show(0).Detach();
    HolsterWeaponUntilDrawn();
    _playerUnit->PlayerModel()->SetTrigger("WakeUp");
    _cameraFollow->SetOffset(CloseOffset);
    _cameraFollow->ToggleLookAt(true);
    co_await NextFrame();

    _cameraFollow->SnapToDesiredPosition();
    _cameraFollow->SnapToDesiredRotation();
}

void FirstStory::HolsterWeaponUntilDrawn()
{
    PlayerModel& model = *_playerUnit->PlayerModel();
    // The capture reads the weapon before the switch to None below; read any later, the callback
    // would bring back an empty hand. ShootHeadOff sets the trigger of the same name.
    model.AnimationEvents().AddOneTimeCallback("DrawWeapon", *this, [this, &model, weapon = model.Weapon()] {
        _soundPlayer->PlaySound("pistol_cock", ESoundSource::Gameplay);
        model.EnableWeapon(weapon);
    });
    model.EnableWeapon(EWeaponModel::None);
}

EnemyLife FirstStory::CreateFirstZombie()
{
    const SceneObject& anchor = *_wakeUpActReferences.FirstZombieAnchor;
    EnemyUnit& zombie = _enemyFactory->Create(*_wakeUpActReferences.FirstZombie, anchor.Position(), false);
    zombie.Drop().Clear();
    zombie.Movement().WarpTo(anchor.Position(), anchor.Rotation());
    return zombie;
}

Task<> FirstStory::PullCameraBack(Vec3 playOffset, CancellationToken token)
{
    co_await Delay(1, token);
    _fader->Hide(FadeInSeconds).Detach();

    CameraFollowWithOffset& camera = *_cameraFollow;
    // Not awaited: this tween lasts 15 s against 13 s for the zoom, so the offset is still easing
    // for about 2 s after this method returns, while NoticeZombie plays its 1.9 s.
    Tween(CloseOffset, playOffset, OffsetPullSeconds).Ease(EEase::InOutSine).Play(camera, [&camera](Vec3 offset) {
        camera.SetOffset(offset);
    });
    co_await ZoomCamera(CloseZoom, 0, ZoomPullSeconds, token);
    _cameraFollow->ToggleLookAt(false);
}

Task<> FirstStory::NoticeZombie(Vec3 zombiePosition, CancellationToken token)
{
    _playerUnit->Movement().RotateTo(zombiePosition - _playerUnit->Position());
    co_await Delay(0.8f, token);
    StartlePlayer();
    co_await Delay(1.1f);
}

Task<> FirstStory::ShootHeadOff(EnemyLife zombie, CancellationToken token)
{
    const Ref<PlayerModel> player = _playerUnit->PlayerModel();
    player->SetTrigger("DrawWeapon");
    player->SetBattleMode(true);
    co_await Delay(1);

    if (zombie) {
        // The model outlives the enemy, which goes back to its pool as it dies.
        const Ref<EnemyModel> body = zombie->Model();
        // Taken before the shot, because afterwards there may be no zombie to ask for its
        // position.
        const Vec3 direction = Normalized(zombie->Position() - _playerUnit->Position());
        _playerUnit->Attack().SimpleAttack(*zombie).Detach();
        player->SetTrigger("Shoot");
        const float deadline = Time::Now() + LongestShotSeconds;
        // Ends as soon as the zombie dies, or after one second if the attack has not killed it.
        co_await WaitUntil([&] { return !zombie || Time::Now() > deadline; });

        if (body)
            body->DetachHead(direction * HeadSpeed + Axis::Up * HeadLift);
        // Still alive here means that the attack did not kill in time, so the damage is dealt
        // directly and the scene can go on.
        if (zombie)
            zombie->Health().DealDamage(HeadshotDamage, EDamageType::Regular);
        _soundPlayer->PlaySound("headshot", ESoundSource::Gameplay);
    }

    co_await Delay(1, token);
    player->SetBattleMode(false);
}

Task<> FirstStory::ZombieAttackingCar(EnemyLife unit, Ref<FinalGoalCar> car, CancellationToken token)
{
    // Life is tested only at the start of a cycle, about 1.6 s apart. No wait lies between that
    // test and the last use of unit, and the rest of the cycle touches just the car and the
    // sounds.
    for (std::size_t cycle = 0; unit; ++cycle) {
        // Climbs from 0.35 on cycle 0 through about 0.57 and 0.78 to 1 on cycle 3, where the clamp
        // holds it.
        const float volume = Lerp(FirstBlowVolume, 1.0f, Clamp01(static_cast<float>(cycle) / CyclesToFullVolume));
        const std::size_t beat = cycle % GruntVariants.size();

        _soundPlayer->PlaySound("zombie_grunt", GruntVariants[beat], volume, ESoundSource::Gameplay);
        unit->Model()->SetAttack();
        co_await Delay(0.5f);
        car->DamageAnimation();
        _soundPlayer->PlaySound("zombie_strike", StrikeVariants[beat], volume, ESoundSource::Gameplay);
        co_await Delay(0.1f);
        _soundPlayer->PlaySound("beep", 0, volume, ESoundSource::Gameplay);
        co_await Delay(1, token);
    }
}

}
