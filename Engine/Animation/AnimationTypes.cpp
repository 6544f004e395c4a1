/*
 * Adds the four animation types to the registry it is given, in one call.
 */
#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& types)
{
    types.Add<Animator, AnimatorController, ClipPlayer, ObjectClip>();
}

}
