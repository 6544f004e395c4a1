/*
 * Hands an event name to each listener on an object, guarding each call separately so that one
 * throwing does not stop the others.
 */
#include "Engine/Animation/IAnimationEventListener.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

namespace Engine {

void RaiseAnimationEvent(const SceneObject& object, const std::string& name)
{
    object.ForEachComponent<IAnimationEventListener>(
        [&](IAnimationEventListener& listener) { Log::Guard(name, [&] { listener.OnAnimationEvent(name); }); });
}

}
