/*
 * Pairs the component that lends out guide lines with the handle that a caller keeps from
 * StartHinting until StopHinting.
 */
#pragma once

#include "Game/Scripts/Gameplay/Effects/OnFloorHintRenderer.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"

namespace Game::Scripts::Gameplay::Effects {

// Stopping reads only Renderer; an empty one makes StopHinting do nothing.
struct FloorHintHandle {
    Ref<SceneObject> Source;
    Ref<SceneObject> Target;
    Ref<OnFloorHintRenderer> Renderer;
};

/// Hands out guide lines on the ground.
class OnFloorHints final : public Component {
public:
    void Describe(Fields& fields) override;

    FloorHintHandle StartHinting(SceneObject& source, SceneObject& target);
    /// Once for each handle.
    void StopHinting(const FloorHintHandle& handle);

private:
    // Returns the line to the pool once it is hidden.
    Task<> FadeAndRelease(Ref<OnFloorHintRenderer> renderer);

    ParentedTemplatePool<OnFloorHintRenderer> _hintsPool;
};

}
