/*
 * Turns the RenderScene into a picture with OpenGL ES. For each frame, Gather collects and uploads
 * what is to be drawn, then DrawFrame runs the passes in a fixed order: sun shadows, solids,
 * blends, the world list, silhouettes and the screen list. The passes share the context's depth,
 * culling and blending state, so their order and the Begin calls between them belong together.
 * High quality goes through an off-screen target that is copied to the window, low quality draws
 * there directly, and Capture reads the off-screen target back.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Service.h"
#include "Engine/Platform/Device.h"
#include "Engine/Rendering/Gl/DrawListPainter.h"
#include "Engine/Rendering/Gl/MeshQueue.h"
#include "Engine/Rendering/Gl/RenderTarget.h"
#include "Engine/Rendering/Gl/SceneryQueue.h"
#include "Engine/Rendering/Gl/Shaders.h"
#include "Engine/Rendering/Gl/ShadowMap.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/RenderScene.h"

#include <cctype>
#include <stdexcept>

namespace Engine {
namespace {

constexpr GLuint WindowFramebuffer = 0;

std::string_view ContextRendererName()
{
    const GLubyte* name = glGetString(GL_RENDERER);
    // glGetString returns null when no context is current.
    if (!name)
        throw std::runtime_error("There is no graphics context to draw with");
    return reinterpret_cast<const char*>(name);
}

Shaders::Frame UniformsOf(const FrameSetup& frame)
{
    const Lighting& light = frame.lighting;
    const Vec2 halfScreen = Vec2(Service<Device>().ScreenSize()) / 2.0f;
    // halfSize reaches from the centre to the edge, so doubling it gives the whole extent that the
    // shadow map covers. Dividing the softness by it below makes that a fraction of the map.
    const Vec2 shadowSize = frame.sun.halfSize * 2.0f;
    // The screen's view is centred on half the screen size and reaches as far to each side: for
    // 800 by 600 it spans 0 to 800 and 0 to 600.
    return {.worldToClip = frame.camera.Matrix(),
        .worldToSun = frame.sun.Matrix(),
        .screenToClip = View{.position = {halfScreen, 0}, .halfSize = halfScreen, .nearDistance = -1}.Matrix(),
        .viewForward = {frame.camera.forward, light.outlineDepth},
        .towardsSun = {light.TowardsSun(), 0},
        .sunLight = {light.sunLight, 0},
        .skyLight = {light.skyLight, 0},
        .groundLight = {light.groundLight, 0},
        .edgeLight = {light.edgeLight, 0},
        .edgeShape = {light.edgeReach, light.edgeStart, 0},
        .shadowShape = {light.shadowSoftness / shadowSize, std::max(shadowSize.x, shadowSize.y) / ShadowMap::Size, 0},
        .silhouette = {light.silhouette.r, light.silhouette.g, light.silhouette.b, light.silhouette.a}};
}

}

/// Everything that lives in the graphics context, and the order of a frame's passes.
class Renderer::Pipeline {
public:
    explicit Pipeline(EQuality quality)
        : quality(quality)
        , _lighting(Service<AssetLibrary>().Load<Lighting>("Configs/Lighting"))
        , _meshPainter(quality, statistics)
        , _worldPainter(DrawListPainter::ESpace::World, _flatPrograms, statistics)
        , _screenPainter(DrawListPainter::ESpace::Screen, _flatPrograms, statistics)
    {
        // Whether this map exists is what later decides if DrawFrame has a shadow pass.
        if (quality == EQuality::High)
            _shadowMap.emplace();
        // The query below answers for the framebuffer that is bound, so the window's has to be
        // bound first.
        glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer);
        GLint stencilBits = 0;
        glGetFramebufferAttachmentParameteriv(
            GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencilBits);
        _windowHasStencil = stencilBits > 0;
    }

    void DrawFrame(GLuint framebuffer, Vec2i size)
    {
        statistics = {};
        const FrameSetup frame = Gather();
        const Shaders::Frame uniforms = UniformsOf(frame);
        // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which is the one
        // glBufferData fills.
        glBindBufferBase(GL_UNIFORM_BUFFER, Program::FrameBinding, _uniforms);
        glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);

        // This has to come before Clear as well: glClear obeys the depth mask, and the previous
        // frame's see-through passes left it off, so the old depths would stay.
        BeginSolids();
        if (_shadowMap) {
            _shadowMap->Begin();
            _meshPainter.DrawShadows();
            _shadowMap->End();
        }
        Clear(framebuffer, size);
        _meshPainter.DrawSolids();

        BeginSeeThrough();
        _meshPainter.DrawBlends();
        _worldPainter.Draw(_world);
        // Without a stencil a silhouette would cover the whole mesh, so a window that has none goes without.
        if (framebuffer != WindowFramebuffer || _windowHasStencil)
            DrawSilhouettes();

        // Needed again because DrawSilhouettes turns culling on.
        BeginSeeThrough();
        // The ratio is 1 when the target has the Device's screen size, and 2 each way for a
        // capture of 1600 by 1200 from a screen of 800 by 600.
        _screenPainter.Draw(_screen, Vec2(size) / Vec2(Service<Device>().ScreenSize()));
    }

    RenderTarget& DrawOffScreen(Vec2i size)
    {
        // The target is kept between frames and replaced when the size differs, so a returned
        // reference lasts until a call with another size.
        if (!_target || _target->Size() != size)
            _target.emplace(size, quality == EQuality::High);
        DrawFrame(_target->Framebuffer(), size);
        return *_target;
    }

    const EQuality quality;
    FrameStatistics statistics;

private:
    FrameSetup Gather()
    {
        const RenderScene& scene = Service<RenderScene>();
        _world.Clear();
        _screen.Clear();
        _meshPainter.Clear();
        // Collecting comes first because the sun's view and both mesh queues depend on the
        // camera's view.
        const View camera = scene.Collect(_world, _screen).view;
        const FrameSetup frame{_lighting, quality, camera, ShadowMap::Cover(camera, _lighting.TowardsSun())};
        if (scene.CurrentCamera()) {
            // Actors first: the ground behind them then fails the depth test before it is shaded.
            _meshQueue.Queue(scene.meshes, frame, _meshPainter, _world);
            _sceneryQueue.Queue(scene.sceneries, frame, _meshPainter);
        } else {
            // Collect filled this list for a default View; without a camera just the screen list
            // is to be seen.
            _world.Clear();
        }
        _meshPainter.Upload();
        return frame;
    }

    void Clear(GLuint framebuffer, Vec2i size) const
    {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // The viewport does not follow the bound framebuffer, so it is set along with it.
        glViewport(0, 0, size.x, size.y);
        glClearColor(_lighting.background.r, _lighting.background.g, _lighting.background.b, 1);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    /// Lays a flat silhouette over whatever covers the meshes that show through, so that they read as behind it; where
    /// they are in front, they stay as they are drawn.
    void DrawSilhouettes()
    {
        BeginSeeThrough();
        glEnable(GL_CULL_FACE);
        // The parts to be shown lie behind nearer surfaces, where a depth test would reject them.
        glDisable(GL_DEPTH_TEST);
        _meshPainter.DrawSilhouettes();
    }

    static void BeginSolids()
    {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
    }

    static void BeginSeeThrough()
    {
        // Without depth writes, see-through surfaces do not hide what is drawn after them.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Colours are expected premultiplied by alpha: the source is added as it is, and at alpha
        // 0.25 the background keeps 0.75 of itself. Alpha 0 with a colour purely adds light.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    const Lighting& _lighting;
    DrawList _world;
    DrawList _screen;
    MeshQueue _meshQueue;
    SceneryQueue _sceneryQueue;
    MeshPainter _meshPainter;
    // Must stay above the two painters, which receive it in the constructor: members are built in
    // the order of declaration.
    DrawListPainter::Programs _flatPrograms;
    DrawListPainter _worldPainter;
    DrawListPainter _screenPainter;
    GlBuffer _uniforms;
    std::optional<ShadowMap> _shadowMap;
    std::optional<RenderTarget> _target;
    bool _windowHasStencil = false;
};

// The argument of value_or is evaluated even when a quality is given, so a missing context throws
// either way.
Renderer::Renderer(std::optional<EQuality> quality)
    : _pipeline(std::make_unique<Pipeline>(quality.value_or(QualityFor(ContextRendererName()))))
{
}

// Defined here because destroying the unique_ptr needs the complete Pipeline.
Renderer::~Renderer() = default;

EQuality Renderer::QualityFor(std::string_view rendererName)
{
    std::string name(rendererName);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // A match anywhere in the name counts, so "Mesa LLVMpipe" gives Low; an unknown name falls
    // through to High.
    for (std::string_view software : {"llvmpipe", "softpipe", "swiftshader", "software", "basic render"}) {
        if (name.find(software) != std::string::npos)
            return EQuality::Low;
    }
    return EQuality::High;
}

EQuality Renderer::Quality() const
{
    return _pipeline->quality;
}

void Renderer::Draw()
{
    const Vec2i size = Service<Device>().ScreenSize();
    if (Quality() == EQuality::High)
        _pipeline->DrawOffScreen(size).CopyToWindow();
    else
        _pipeline->DrawFrame(WindowFramebuffer, size);
}

void Renderer::Finish()
{
    glFinish();
}

Texture Renderer::Capture(Vec2i size)
{
    return _pipeline->DrawOffScreen(size).Read();
}

FrameStatistics Renderer::Statistics() const
{
    return _pipeline->statistics;
}

}
