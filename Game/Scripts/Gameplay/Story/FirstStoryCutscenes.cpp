/*
 * Switches the game in and out of cutscene mode and supplies the camera moves, dialogue and
 * fast-forward that the acts share. OnBeginCutscene and OnEndCutscene are a pair: the first takes
 * input, auto-attack, HUD and unit movement away, the second gives them back. An act awaits
 * AwaitToStartCutscene before the pair. Skipping does not jump ahead; it runs the same steps at a
 * higher time scale until _isInCutscene falls, so every step still takes effect.
 */
#include "Game/Scripts/Gameplay/Story/FirstStory.h"

#include "Engine/Physics/PhysicsBody.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Camerawork/CutsceneSkipFader.h"
#include "Game/Scripts/Camerawork/Letterbox.h"
#include "Game/Scripts/Gameplay/Inputs/IPlayerInput.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Gameplay/UserInterface/GameplayRootCanvas.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

constexpr std::string_view ModalLockOwner = "Cutscene";
constexpr float LetterboxSeconds = 0.5f;

constexpr float FastForwardScale = 10;
constexpr float SkipFadeSeconds = 0.15f;

constexpr float CameraFlightSeconds = 1;
constexpr float CameraRestSeconds = 0.5f;

// The handler holds the object itself and not this function's parameter, so it may run after the
// return, but the object has to outlive the flight.
TweenHandle Fly(SceneObject& object, Vec3 to, const CancellationToken& token)
{
    return Tween(object.Position(), to, CameraFlightSeconds).Token(token).Play(object, [&object](Vec3 position) {
        object.SetPosition(position);
    });
}

}

Task<> FirstStory::AwaitToStartCutscene()
{
    // A pan from the goal card would take the camera back in the middle of the cutscene.
    co_await WaitUntil([this] { return !_fullscreenInteraction->IsInteracting() && !_goalHint->ZoomingInOnTarget(); });
}

Task<> FirstStory::OnBeginCutscene()
{
    _fullscreenInteraction->BeginInteraction(ModalLockOwner);
    _playerUnit->TogglePlayerInput(false);
    _playerUnit->ToggleAutoAttacking(false);
    _playerUnit->PlayerModel()->SetBattleMode(false);
    _letterbox->ShowLetterbox(LetterboxSeconds).Detach();
    FreezeUnits(true);
    // FreezeUnits locks whatever units are listed, which may include the player. The acts still
    // move the player, so this has to come after it.
    _playerUnit->LockForCutscene = false;
    _input->CancelInput();

    _rootCanvas->CancelAnimations();
    co_await _rootCanvas->Hide();
    // Drops whatever input came in while the HUD was hiding.
    _input->CancelInput();
    _isInCutscene = true;
}

void FirstStory::OnEndCutscene()
{
    _fullscreenInteraction->EndInteraction(ModalLockOwner);
    // The hiding begun by OnBeginCutscene may still be running, and would compete with the
    // showing.
    _rootCanvas->CancelAnimations();
    _rootCanvas->Show().Detach();
    _playerUnit->TogglePlayerInput(true);
    _playerUnit->ToggleAutoAttacking(true);
    _letterbox->HideLetterbox(LetterboxSeconds).Detach();
    FreezeUnits(false);
    _isInCutscene = false;
}

Task<> FirstStory::SkipCutscene()
{
    _cutsceneSkipFader->Show(SkipFadeSeconds).Detach();
    _soundPlayer->Mute(ESoundSource::Master);
    // OnEndCutscene ends this loop by clearing _isInCutscene. The scale is set anew each frame, so
    // another change to it does not last. At a scale of 10, ten seconds of cutscene pass in about
    // one.
    while (_isInCutscene) {
        _isSkippingCutscene = true;
        Time::SetScale(FastForwardScale);
        co_await NextFrame();
    }
    EndFastForward();
    _cutsceneSkipFader->Hide(SkipFadeSeconds).Detach();
}

void FirstStory::EndFastForward()
{
    _soundPlayer->Unmute(ESoundSource::Master);
    _isSkippingCutscene = false;
    Time::SetScale(1);
}

// This reaches only the units listed at the moment of the call; one created later in the cutscene
// is not locked by it.
void FirstStory::FreezeUnits(bool freeze)
{
    for (const Ref<Unit>& unit : _unitsLifetimeController->GetUnits()) {
        if (!unit)
            continue;
        unit->LockForCutscene = freeze;
        // Physics runs on, and would slide a frozen unit along its last heading.
        if (PhysicsBody* body = unit->GetComponent<PhysicsBody>(); body && freeze)
            body->SetVelocity({});
    }
}

Task<> FirstStory::AwaitDialogue(DialogueInfo dialogue)
{
    // The condition is asked anew during each line, so a skip begun halfway through a dialogue
    // carries the remaining lines along.
    co_await _dialogueWindow->ShowDialogue(std::move(dialogue), [this] { return _isSkippingCutscene; });
}

// The caller has to destroy the returned object, after giving the camera another target.
SceneObject& FirstStory::AimCameraAtNewTarget(Vec3 position)
{
    SceneObject& target = SceneObject::Create("CameraTarget");
    target.SetPosition(position);
    _cameraFollow->SetTarget(target);
    return target;
}

Task<> FirstStory::ShowWithCamera(Vec3 position, ShowAction onShowAction, CancellationToken token)
{
    const Ref<SceneObject> followed = _cameraFollow->GetTarget();
    // Starting where the camera already looks avoids a jump; the player's position stands in when
    // nothing is followed.
    const Ref<SceneObject> target = AimCameraAtNewTarget(followed ? followed->Position() : _playerUnit->Position());

    co_await Fly(*target, position, token);
    co_await Delay(CameraRestSeconds, token);
    co_await onShowAction();
    co_await Delay(CameraRestSeconds, token);
    // The player's position is read when the flight back begins. Flights and rests add up to three
    // seconds, on top of the action's own time.
    co_await Fly(*target, _playerUnit->Position(), token);

    // The camera has to leave the temporary target before that is destroyed.
    _cameraFollow->SetTarget(_playerUnit->Object());
    target->Destroy();
}

Task<> FirstStory::ZoomCamera(float from, float to, float seconds, CancellationToken token)
{
    // The handler below refers to the camera component and not to a local, so it stays valid once
    // this function has returned the tween's task.
    CameraFollowWithOffset& camera = *_cameraFollow;
    return Tween(from, to, seconds)
        .Ease(EEase::InOutSine)
        .Token(std::move(token))
        .Play(camera, [&camera](float zoom) { camera.NormalizedZoom = zoom; })
        .AsTask();
}

void FirstStory::StartlePlayer()
{
    _playerUnit->PlayerModel()->SetTrigger("Scared");
    _soundPlayer->PlaySound("hero_surprised", ESoundSource::Gameplay);
}

}
