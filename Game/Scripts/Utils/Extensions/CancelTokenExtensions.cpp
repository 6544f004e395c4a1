/*
 * Hands out tokens tied to an object's enabled span by finding its CancelTokenDisableSource, or
 * adding one on the first request. Later callers share that source, so one disable cancels all
 * their tokens.
 */
#include "Game/Scripts/Utils/Extensions/CancelTokenExtensions.h"

#include "Game/Scripts/Utils/CancelTokenDisableSource.h"

namespace Game::Scripts::Utils::Extensions {

CancellationToken CancelTokenExtensions::GetCancellationTokenOnDisable(SceneObject& object)
{
    auto* source = object.GetComponent<CancelTokenDisableSource>();
    if (!source)
        source = &object.AddComponent<CancelTokenDisableSource>();
    return source->CancellationTokenSource().Token();
}

CancellationToken CancelTokenExtensions::GetCancellationTokenOnDisable(const Component& component)
{
    return GetCancellationTokenOnDisable(component.Object());
}

}
