/*
 * Lends a pooled line to each pair of source and target, and takes it back after it has faded out.
 */
#include "Game/Scripts/Gameplay/Effects/OnFloorHints.h"

#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Effects {

void OnFloorHints::Describe(Fields& fields)
{
    fields.Required("hintsPool", _hintsPool);
}

FloorHintHandle OnFloorHints::StartHinting(SceneObject& source, SceneObject& target)
{
    OnFloorHintRenderer& renderer = _hintsPool.Get();
    // Set before showing, because a reused line still holds its previous pair.
    renderer.SetTargets(source, target);
    renderer.Show().Detach();
    return {source, target, renderer};
}

void OnFloorHints::StopHinting(const FloorHintHandle& handle)
{
    if (handle.Renderer)
        FadeAndRelease(handle.Renderer).Detach();
}

// Taken by value, because the coroutine can outlive the caller's handle.
Task<> OnFloorHints::FadeAndRelease(Ref<OnFloorHintRenderer> renderer)
{
    // Releasing earlier would let a new hint take a line that is still fading.
    co_await renderer->Hide();
    _hintsPool.Release(*renderer);
}

}
