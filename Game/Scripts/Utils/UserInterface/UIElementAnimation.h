#pragma once

#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "Game/Scripts/Utils/UserInterface/AnimationDescription.h"

namespace Game::Scripts::Utils::UserInterface {

class UIAnimationPreset;

/// The four tweens that an element plays when it is shown and hidden: `position` (anchored), `scale`, `rotation`
/// and `alpha`. They act on the element's own object unless `transform` or `canvasGroup` names another.
/// A `preset` gives the scale and alpha tweens where the element has none of its own.
class UIElementAnimation {
public:
    void Describe(Fields& fields);

    /// Completes when all four have; ends as cancelled with the token or the element.
    Task<> ActivateAnimation(const Component& element, const CancellationToken& token) const;
    Task<> DeactivateAnimation(const Component& element, const CancellationToken& token) const;

private:
    Task<> Play(bool activate, const Component& element, const CancellationToken& token) const;

    const UIAnimationPreset* _preset = nullptr;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _transform;
    AnimationDescription<Vec3> _positionAnimationDescription; ///< Its z is ignored.
    AnimationDescription<Vec3> _scaleAnimationDescription;
    AnimationDescription<Vec3> _rotationAnimationDescription;
    AnimationDescription<float> _alphaAnimationDescription;
};

}
