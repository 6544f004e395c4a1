/*
 * Gathers what a frame shows without touching the graphics context. Collect takes its view from
 * the current camera, then lets the drawables and, in the editor, the wire shapes fill the two
 * lists of one shared context.
 */
#include "Engine/Rendering/RenderScene.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Platform/Device.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/ModelPose.h"
#include "Engine/Rendering/NodeAttachment.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/WireShapes.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TypeRegistry.h"

namespace Engine {
namespace {

/// How far drawing reaches beyond a camera's planes. Orthographic depth is even, so this costs no precision to speak
/// of.
constexpr float ClipMargin = 60;

View ViewOf(const Camera& camera)
{
    const SceneObject& object = camera.Object();
    // With the margin of 60, planes at 1 and 100 become -59 and 160.
    return {object.Position(), object.Right(), object.Up(), object.Forward(), camera.HalfSize(),
        camera.NearClipPlane() - ClipMargin, camera.FarClipPlane() + ClipMargin};
}

void DrawWireShapes(DrawContext& context)
{
    WireShapes shapes(context);
    for (const IWireShapes* source : Service<Scene>().FindAll<IWireShapes>()) {
        // The reference cast throws std::bad_cast for a source that is no Component, so whatever
        // implements IWireShapes must be one.
        if (dynamic_cast<const Component&>(*source).IsRunning())
            source->DrawWireShapes(shapes);
    }
}

}

Camera* RenderScene::CurrentCamera() const
{
    Camera* last = nullptr;
    // The roster is walked in order of joining, so the newest camera is the last one stored.
    cameras.ForEach([&](Camera& camera) { last = &camera; });
    return last;
}

int RenderScene::NumberOf(const ModelPart& part)
{
    // The size before insertion is the next free number: distinct parts get 0, 1, 2, and an equal
    // part gets back the number it already has.
    return _partNumbers.try_emplace(part, static_cast<int>(_partNumbers.size())).first->second;
}

DrawContext RenderScene::Collect(DrawList& world, DrawList& screen) const
{
    const Camera* camera = CurrentCamera();
    // Drawables run even without a camera, on a default View, so that the screen list is still
    // filled.
    DrawContext context{world, screen, camera ? ViewOf(*camera) : View()};
    drawables.ForEach([&](IDrawable& drawable) { Log::Guard("Drawing", [&] { drawable.Draw(context); }); });
    if (Service<Device>().IsEditor())
        Log::Guard("Drawing wire shapes", [&] { DrawWireShapes(context); });
    return context;
}

void RegisterRenderingTypes(TypeRegistry& types)
{
    types.Add<Camera, Lighting, LineRenderer, MeshRenderer, ModelPose, NodeAttachment, Scenery, SpriteRenderer>();
}

}
