/*
 * Drives the goal card and the camera trip it can start. Setters update the icon, text, checkmark
 * and progress bars, and animate a part just when its remembered state changes. A tap calls
 * ZoomInOnTarget, which checks that a trip is possible and starts Pan. Pan lends the camera a
 * temporary object to follow, glides it to the goal and back, then returns the camera. Its two
 * flags let other code see that a trip is running and whether the game should pause for it.
 */
#include "Game/Scripts/Gameplay/UserInterface/GoalHint.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/RectTransform.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/UserInterface/OnScreenHints.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::UserInterface {

namespace {

constexpr float LensRadius = 8;
// One full circle takes 2 / 0.6, about 3.3 seconds.
constexpr float LensRadiansPerSecond = 0.6f * Pi;
constexpr float ScreenMargin = 0.1f; ///< Of the viewport; a target in it counts as off the screen.
constexpr float PanSpeed = 15;       ///< World units a second.
// The way back runs at 15 * 1.5 = 22.5 units a second.
constexpr float ReturnSpeedFactor = 1.5f;
constexpr float HoldTime = 2; ///< Unscaled seconds.

void Reveal(UIElement& element, bool show)
{
    // Stops a running animation first, so that a hide and a show do not work against each other.
    element.CancelAnimations();
    element.Show(show, false).Detach();
}

/// Remembers the new state.
bool Changes(std::optional<bool>& state, bool value)
{
    // An empty optional differs from both true and false, so the first call reports a change and
    // sets the initial look.
    return std::exchange(state, value) != value;
}

bool IsOnScreen(Vec3 viewport)
{
    // Both coordinates must lie between 0.1 and 0.9. A point at (0.5, 0.95) fails on its larger
    // one.
    return std::min(viewport.x, viewport.y) > ScreenMargin && std::max(viewport.x, viewport.y) < 1 - ScreenMargin;
}

TweenHandle Glide(Ref<SceneObject> object, Vec3 to, float seconds)
{
    return Tween(object->Position(), to, seconds).Ease(EEase::InOutCubic).Play(*object, [object](Vec3 position) {
        object->SetPosition(position);
    });
}

}

void GoalHintDescription::Describe(Fields& fields)
{
    fields.Required("anchor", Anchor);
    fields.Required("icon", Icon);
    fields.Key("text", Text, "text");
}

void GoalHint::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Inject(_camera);
    fields.Inject(_playerUnit);
    fields.Inject(_onScreenHints);
    fields.Required("icon", _icon);
    fields.Required("progressBar", _progressBar);
    fields.Required("progressBarCompleted", _progressBarCompleted);
    fields.Required("progressBarBase", _progressBarBase);
    fields.Required("lens", _lens);
    fields.Required("checkmark", _checkmark);
    fields.Required("text", _text);
    fields.Required("button", _button);
    fields.Required("lensAnimationAnchor", _lensAnimationAnchor);
}

void GoalHint::Start()
{
    _button->SetCallback([this] { ZoomInOnTarget(); });
    _lensStartPosition = _lensAnimationAnchor->AnchoredPosition();
}

void GoalHint::Update()
{
    const float angle = LensRadiansPerSecond * Time::Now();
    // Computed from the stored start position rather than the current one, so the circle does not
    // drift.
    _lensAnimationAnchor->SetAnchoredPosition(_lensStartPosition + LensRadius * Vec2(std::cos(angle), std::sin(angle)));
}

void GoalHint::SetPrimaryData(const GoalHintDescription& description)
{
    SetPrimaryData(description.Icon, description.Text, description.Anchor);
}

void GoalHint::SetPrimaryData(const Sprite* icon, const std::string& text, Ref<SceneObject> target)
{
    SetTarget(target);
    _icon->SetSprite(icon);
    _text->SetText(text);
}

void GoalHint::SetCheckmark(bool isChecked)
{
    if (!Changes(_isChecked, isChecked))
        return;
    Reveal(*_checkmark, isChecked);
    Reveal(*_lens, !isChecked);
}

void GoalHint::SetProgressBar(bool enable, float normalizedFill)
{
    _progressBarBase->SetActive(enable);
    _progressBar->SetValue(normalizedFill);
    _progressBarCompleted->SetValue(1);
    // At most one bar shows: a fill of 0.4 shows the partial one, a fill of 1 swaps it for the
    // completed one, and `enable` false hides both.
    if (Changes(_showsPartialBar, enable && normalizedFill < 1))
        Reveal(*_progressBar, *_showsPartialBar);
    if (Changes(_showsCompletedBar, enable && normalizedFill >= 1))
        Reveal(*_progressBarCompleted, *_showsCompletedBar);
}

void GoalHint::ZoomInOnTarget()
{
    // A second tap during a pan is ignored. The camera must be following something, because Pan
    // starts from that object's position.
    if (_zoomingInOnTarget || !_target || !_target->IsActive() || !_camera->GetTarget())
        return;
    // Copied once, so the pan does not depend on the target moving or vanishing later.
    const Vec3 goal = _target->Position();
    Pan(goal, !IsOnScreen(_camera->Camera().WorldToViewportPoint(goal))).Detach();
}

Task<> GoalHint::Pan(Vec3 goal, bool pause)
{
    _zoomingInOnTarget = true;
    _shouldPauseTheGame = pause;
    Reveal(*_onScreenHints, false);

    const Ref<SceneObject> followed = _camera->GetTarget();
    const Ref<SceneObject> focus = SceneObject::Create("Camera Target");
    focus->SetPosition(followed->Position());
    _camera->SetTarget(focus);

    // Measured from the player. A goal 30 units away takes 2 seconds out, a 2-second hold and
    // about 1.3 seconds back.
    const float seconds = Distance(_playerUnit->Position(), goal) / PanSpeed;
    co_await Glide(focus, goal, seconds);
    co_await UnscaledDelay(HoldTime);
    // The followed object existed at the start but may be gone after the waits; the player then
    // takes its place.
    const Ref<SceneObject> home = followed ? followed : Ref<SceneObject>(_playerUnit->Object());
    // Glides to where `home` is at this moment; following it again takes care of any movement
    // since.
    co_await Glide(focus, home->Position(), seconds / ReturnSpeedFactor);

    Reveal(*_onScreenHints, true);
    _zoomingInOnTarget = false;
    _shouldPauseTheGame = false;
    // A cutscene may have taken the camera in the meantime.
    if (_camera->GetTarget() == focus)
        _camera->SetTarget(home);
    // Destroyed last, once the camera no longer follows it.
    focus->Destroy();
}

}
