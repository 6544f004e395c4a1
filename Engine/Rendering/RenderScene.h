#pragma once

#include "Engine/Rendering/IDrawable.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Roster.h"

#include <map>

namespace Engine {

class Camera;
class Scenery;
class TypeRegistry;

/// The service that knows what there is to draw. It exists with or without a Renderer.
class RenderScene {
public:
    /// The one enabled last, or null.
    Camera* CurrentCamera() const;
    /// A small number that equal parts share.
    int NumberOf(const ModelPart& part);

    /// Asks the drawables, and with the editor flag the wire shapes, for their triangles. Needs no graphics context.
    DrawContext Collect(DrawList& world, DrawList& screen) const;

    Roster<IDrawable> drawables;
    Roster<Camera> cameras;
    Roster<MeshRenderer> meshes;
    Roster<Scenery> sceneries;

private:
    std::map<ModelPart, int> _partNumbers;
};

void RegisterRenderingTypes(TypeRegistry& types);

}
