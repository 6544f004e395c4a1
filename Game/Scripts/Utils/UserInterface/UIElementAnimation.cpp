/*
 * Starts an element's four tweens together and returns one task that waits for them. Play chooses
 * the source and target of each, starts them and hands the handles to AwaitAll. The setters
 * capture their targets by value, because they are called after Play has returned.
 */
#include "Game/Scripts/Utils/UserInterface/UIElementAnimation.h"

#include "Game/Scripts/Utils/UserInterface/UIAnimationPreset.h"

namespace Game::Scripts::Utils::UserInterface {

namespace {

// Takes both by value, since a coroutine may outlive what its caller's references point to.
Task<> AwaitAll(std::array<TweenHandle, 4> tweens, CancellationToken token)
{
    // The tweens already run side by side, so waiting in turn takes as long as the longest: 0.2,
    // 0.5, 0.3 and 0 seconds end after 0.5.
    for (const TweenHandle& tween : tweens)
        co_await tween;
    // A flow hears of a tween's end a frame later, and a cancellation in between must still count.
    token.ThrowIfCancelled();
}

}

void UIElementAnimation::Describe(Fields& fields)
{
    fields.Data("preset", _preset);
    fields.Data("canvasGroup", _canvasGroup);
    fields.Data("transform", _transform);
    fields.Data("position", _positionAnimationDescription);
    fields.Data("scale", _scaleAnimationDescription);
    fields.Data("rotation", _rotationAnimationDescription);
    fields.Data("alpha", _alphaAnimationDescription);
}

Task<> UIElementAnimation::ActivateAnimation(const Component& element, const CancellationToken& token) const
{
    return Play(true, element, token);
}

Task<> UIElementAnimation::DeactivateAnimation(const Component& element, const CancellationToken& token) const
{
    return Play(false, element, token);
}

Task<> UIElementAnimation::Play(bool activate, const Component& element, const CancellationToken& token) const
{
    const auto play = [&](const auto& description, auto setter) {
        return activate ? description.ActivateAnimation(element, setter, token)
                        : description.DeactivateAnimation(element, setter, token);
    };
    // Scale and alpha fall back on the preset separately, so an element may override one and share
    // the other.
    const auto& scale = _preset && !_scaleAnimationDescription.Animates() ? _preset->Scale : _scaleAnimationDescription;
    const auto& alpha = _preset && !_alphaAnimationDescription.Animates() ? _preset->Alpha : _alphaAnimationDescription;

    const Ref<SceneObject> own = element.Object();
    const Ref<SceneObject> target = _transform ? _transform : own;
    // Alpha stays with the element's own object even when `transform` names another for the rest.
    Ref<CanvasGroup> group = _canvasGroup;
    if (!group && alpha.Animates() && own)
        group = CanvasGroup::Of(*own);

    return AwaitAll(
        {
            play(
                _positionAnimationDescription, [target](Vec3 v) { RectTransform::Of(*target).SetAnchoredPosition(v); }),
            play(_rotationAnimationDescription, [target](Vec3 v) { target->SetLocalRotation(Euler(v)); }),
            play(scale, [target](Vec3 v) { target->SetLocalScale(v); }),
            play(alpha, [group](float v) { group->SetAlpha(v); }),
        },
        token);
}

}
