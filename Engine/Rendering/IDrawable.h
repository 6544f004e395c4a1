#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Roster.h"
#include "Engine/Rendering/View.h"

namespace Engine {

/// What a frame is drawn into.
struct DrawContext {
    DrawList& world;  ///< After the meshes. Dropped when there is no camera.
    DrawList& screen; ///< Over everything, in pixels of the Device's screen size.
    View view;        ///< The camera's: `right` and `up` span a quad that faces it, and `Sees` culls.
};

/// Something that adds triangles to each drawn frame, from `Service<RenderScene>().drawables.Add(*this)` until
/// `Remove` or its destruction. Drawables are asked in the order in which they were added.
class IDrawable : public RosterMember<IDrawable> {
public:
    /// Frames may go undrawn, so this must change nothing that the game can notice.
    virtual void Draw(DrawContext& context) = 0;

protected:
    ~IDrawable() = default;
};

}
