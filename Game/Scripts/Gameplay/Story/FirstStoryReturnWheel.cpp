/*
 * Plays the act in which a wheel is fetched from the junkyard. If the area is still closed, a
 * cutscene opens it; the act then points at the wheel until something there is disturbed, raises
 * the lock, runs the wave, and lowers the lock before the delivery. Both cutscenes wait for their
 * turn before they begin, and end before play goes on. The same CarPart is handed from step to
 * step.
 */
#include "Game/Scripts/Gameplay/Story/FirstStory.h"

#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Gameplay/Maps/MapPart.h"
#include "Game/Scripts/Gameplay/Maps/MapPartLock.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PickupWeaponInteractionZone.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

constexpr int MapNumber = 2;

/// Time to pick up the first wave's coins.
constexpr float CalmSeconds = 3;
constexpr float StartledZoom = 0.2f;
constexpr float ZoomSeconds = 0.7f;
constexpr float WheelLookSeconds = 1;

constexpr float TriggerPollSeconds = 0.5f;
constexpr float BreakableDropChance = 0.2f;

// Turns a delay into a Task<>, so that a camera shot can hold still with nothing else to play.
Task<> Linger(float seconds, CancellationToken token)
{
    co_await Delay(seconds, token);
}

}

Task<> FirstStory::ReturnWheelAct(CancellationToken token)
{
    const ReturnWheelActReference& references = _returnWheelActReferences;
    // Made before the first wait, as the constructor reads the item's position: the camera later
    // looks at where the wheel lay when the act began. The item must exist here.
    const CarPart wheel(references.ItemToGrab);
    OnActStart(MapNumber);
    co_await Delay(CalmSeconds, token);
    if (!references.MapPartToOpen->IsActive())
        co_await PlayJunkyardOpening(wheel.StartPosition, token);

    ShowGoal(references.GetWheelHint).Detach();
    // The wait is already running when it is passed in, and the on-screen hint stays up until it
    // is done.
    co_await PointAtCarPart(wheel, references.GetWheelHint.Icon, AwaitJunkyardDisturbed(wheel, token));
    co_await ShowJunkyardLockRising(token);
    co_await HideGoal();

    FillJunkyardBreakables();
    co_await FightForCarPart(references.Wave, wheel, token);
    // The lock stays up until spawning has finished and no enemy of the wave is alive, or the act
    // is cancelled.
    co_await references.Lock->Hide();

    co_await AwaitDelivery(references.GetWheelHint, wheel, token);
    OnActCompleted();
}

Task<> FirstStory::PlayJunkyardOpening(Vec3 wheelPosition, CancellationToken token)
{
    const ReturnWheelActReference& references = _returnWheelActReferences;
    co_await AwaitToStartCutscene();
    co_await _cameraFollow->Shake(0.15f, 1, 10);
    // The game ran on through the tremor, so a window may have opened meanwhile.
    co_await AwaitToStartCutscene();
    OnBeginCutscene().Detach();

    StartlePlayer();
    co_await ZoomCamera(0, StartledZoom, ZoomSeconds);
    // The lambda refers to this coroutine's own parameters. They stay valid because the shot is
    // awaited here.
    co_await ShowWithCamera(
        references.MapPartToOpen->AnimationZoomTarget().Position(),
        [&] { return ShowJunkyardAndWheel(wheelPosition, token); }, token);
    co_await AwaitDialogue(references.Dialogue);
    // Undoes the earlier zoom with the same two values swapped, before control goes back to the
    // player.
    co_await ZoomCamera(StartledZoom, 0, ZoomSeconds);
    OnEndCutscene();
}

Task<> FirstStory::ShowJunkyardAndWheel(Vec3 wheelPosition, CancellationToken token)
{
    co_await Delay(RevealPauseSeconds, token);
    _soundPlayer->PlaySound("map_part_shake", ESoundSource::Gameplay);
    co_await RevealArea(_returnWheelActReferences.MapPartToOpen, _returnWheelActReferences.FillerZombies, token);
    // A second shot inside the first, so the camera goes on to the wheel before the outer shot
    // ends.
    co_await ShowWithCamera(wheelPosition, [&] { return Linger(WheelLookSeconds, token); }, token);
}

// Ends when the weapon is taken, a listed item is broken, or the wheel is carried or delivered.
// The check runs every half second, so the lock may react up to that much late.
Task<> FirstStory::AwaitJunkyardDisturbed(CarPart wheel, CancellationToken token)
{
    const ReturnWheelActReference& references = _returnWheelActReferences;
    const auto weaponLiesThere = [&] { return references.Weapon && references.Weapon->Object().IsActiveSelf(); };
    // An item that no longer exists counts as broken. Unlike the weapon, it is not compared with
    // its state at the start, so one already gone ends the wait at the first check.
    const auto isBroken = [](const Ref<BreakableItem>& item) { return !item || item->IsDepleted(); };

    // A weapon that was taken before a relaunch is gone from the start, and does not count.
    const bool weaponLayThere = weaponLiesThere();
    const auto isDisturbed = [&] {
        return (weaponLayThere && !weaponLiesThere())
            || std::ranges::any_of(references.ItemsThatTriggerWaveOnBreak, isBroken) || wheel.IsCarried()
            || wheel.IsDelivered();
    };
    while (!isDisturbed())
        co_await Delay(TriggerPollSeconds, token);
}

Task<> FirstStory::ShowJunkyardLockRising(CancellationToken token)
{
    const Ref<MapPartLock> lock = _returnWheelActReferences.Lock;
    co_await AwaitToStartCutscene();
    OnBeginCutscene().Detach();
    // The lock's own rising is the step that the shot waits for, so the wave cannot start before
    // it is up.
    co_await ShowWithCamera(lock->Position(), [&] { return lock->Show(); }, token);
    OnEndCutscene();
}

void FirstStory::FillJunkyardBreakables()
{
    const ReturnWheelActReference& references = _returnWheelActReferences;
    for (BreakableItem* item : references.MapPartToOpen->Body().GetComponentsInChildren<BreakableItem>()) {
        // Pieces that are switched off keep whatever drop they had.
        if (item->Object().IsActive())
            item->SetDrop(references.BreakableItemDrop, BreakableDropChance);
    }
}

}
