/*
 * Tweens the object's local scale evenly on all three axes, over a duration set in data.
 */
#include "Game/Scripts/Utils/TransformScaleAnimation.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"

namespace Game::Scripts::Utils {

void TransformScaleAnimation::Describe(Fields& fields)
{
    fields.Required("animationTime", _animationTime);
    // Registered by name, so renaming an action breaks data that refers to it.
    fields.Action("AnimateShow", [this] { AnimateShow(); });
    fields.Action("AnimateHide", [this] { AnimateHide(); });
}

void TransformScaleAnimation::Animate(float from, float to)
{
    Tween(Vec3(from), Vec3(to), _animationTime).Play(*this, [this](Vec3 scale) { Object().SetLocalScale(scale); });
}

}
