/*
 * Builds the engine's services, steps them through each frame and takes them down again.
 * Construction starts the prefetches, registers the component types and only then opens the window
 * and renderer, if a display is wanted. Step moves from input through game updates to layout,
 * drawing and sound, and ends with cleanup and settings. The order of its calls matters, because
 * later stages work on what earlier ones have left.
 */
#include "Engine/Runtime/Runtime.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Random.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Network/HttpClient.h"
#include "Engine/Particles/ParticleUpdater.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/RenderScene.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TypeRegistry.h"
#include "Engine/Storage/StoredSettings.h"
#include "Engine/Tween/Tweener.h"
#include "Engine/Ui/UiSystem.h"

namespace Engine {

/// In order of construction: a service may use those above it. The scene comes last, so that components can leave
/// the other services as they go.
struct Runtime::Services {
    // Members are built in the order they are declared, whatever the order here. The layers are
    // read through the asset library, so `assets` must stay declared above `layers`, and `types`
    // above both for the config reader.
    explicit Services(const RuntimeOptions& options)
        : random(options.seed)
        , device(options)
        , settings(options.saveFolder)
        , assets(options.assetFolders, [](const DataNode& map) { return Service<TypeRegistry>().ReadConfig(map); })
        , layers(assets->LoadData("Layers"))
        , audio(options.audio)
    {
    }

    ServiceSlot<Clock> clock;
    ServiceSlot<RandomStreams> random;
    ServiceSlot<Device> device;
    ServiceSlot<Input> input;
    ServiceSlot<StoredSettings> settings;
    ServiceSlot<HttpClient> http;
    ServiceSlot<TypeRegistry> types;
    ServiceSlot<AssetLibrary> assets;
    ServiceSlot<Layers> layers;
    ServiceSlot<Audio> audio;
    ServiceSlot<PhysicsWorld> physics;
    ServiceSlot<Navigation> navigation;
    ServiceSlot<Scheduler> scheduler;
    ServiceSlot<Tweener> tweener;
    ServiceSlot<RenderScene> renderScene;
    ServiceSlot<ParticleUpdater> particles;
    // Optional, because both are made only after the types are registered, and not at all without
    // a display. Their place above the UI and the scene still makes them outlive those two.
    std::optional<ServiceSlot<Window>> window;
    std::optional<ServiceSlot<Renderer>> renderer;
    ServiceSlot<UiSystem> ui;
    ServiceSlot<Scene> scene;
};

std::filesystem::path FindAssetFolder()
{
    // Linux's link to the running program; resolving it gives the real folder even when the
    // program was started through a symbolic link.
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
    // For /opt/game/bin/program this tries /opt/game/bin, /opt/game and /opt, but not the root
    // itself. The search asks for Layers.yaml, so a folder that merely has the right name does not
    // end it.
    for (auto folder = program.parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
        for (const char* assets : {"Assets", "share/stallwood/Assets"}) {
            if (std::filesystem::exists(folder / assets / "Layers.yaml"))
                return folder / assets;
        }
    }
    throw std::runtime_error(fmt::format("There is no Assets folder above {}", program.string()));
}

Runtime::Runtime(const RuntimeOptions& options)
    : _services(std::make_unique<Services>(options))
{
    AssetLibrary& assets = *_services->assets;
    assets.AllowPrefetch<AudioClip>();
    assets.AllowPrefetch<Model>();
    assets.AllowPrefetch<Sprite>();
    // Started ahead of the registration and the window, so that the reading overlaps with them.
    for (const std::string& name : options.prefetch)
        assets.Prefetch(name);

    TypeRegistry& types = *_services->types;
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterRenderingTypes(types);
    RegisterUiTypes(types);
    RegisterAnimationTypes(types);
    RegisterParticleTypes(types);
    // An empty function would throw if called.
    if (options.registerTypes)
        options.registerTypes(types);

    // The renderer loads configs, so it comes after the types.
    if (options.display != EDisplay::None) {
        Window& window = *_services->window.emplace(options);
        if (window.IsShown()) {
            const Texture icon = Texture::LoadPng(assets.Locate(_services->device->Application().icon, ".png"));
            if (icon.Format() == Texture::EFormat::Rgba)
                window.SetIcon(icon.Size(), icon.Pixels());
        }
        _services->renderer.emplace(options.quality);
    }
}

Runtime::~Runtime()
{
    Services& s = *_services;
    // The handlers run while every service and the scene still exist.
    Log::Guard("Quitting", [&] { s.device->Quitting.Raise(); });
    s.http->FinishBeforeQuit();
    // Cleared here and not left to the members' destruction, so that components go while all the
    // services are still in place.
    s.scene->Clear();
}

void Runtime::Step(float realDelta)
{
    Services& s = *_services;
    const bool hasWindow = s.window && (*s.window)->IsShown();
    // Comes first, so that everything below works with this frame's delta.
    s.clock->Advance(realDelta);
    if (hasWindow)
        (*s.window)->PollEvents();
    s.input->BeginFrame();
    s.ui->SendPointerEvents();
    s.http->Update();

    s.scene->LoadRequested();
    s.scene->StartNew();
    s.scheduler->Resume(Wait::EPhase::Update);

    s.scene->Update();
    s.tweener->Update(s.clock->Delta());
    // Tweens and particles take the clock's delta, not `realDelta`, and so follow whatever the
    // clock makes of it.
    s.particles->Update(s.clock->Delta());
    // A second round, for what the updates above have added, so that it is started before
    // LateUpdate and the drawing.
    s.scene->StartNew();

    s.scene->LateUpdate();
    // Laid out after LateUpdate and before the drawing, so that the picture shows this frame's
    // final state.
    s.ui->Layout();
    if (hasWindow)
        Draw();
    s.audio->Update();

    s.scheduler->Resume(Wait::EPhase::EndOfFrame);
    // Waits until the frame's last coroutines have run, as they may still hold pointers to what
    // was destroyed earlier in the frame.
    s.scene->FreeDestroyed();
    // A phone may end a game in the background without warning.
    if (s.device->IsInBackground())
        s.settings->Flush();
    else
        s.settings->EndFrame();
}

void Runtime::Draw()
{
    Service<Renderer>().Draw();
    // Without a shown window there is nothing to present, so the renderer is told to finish
    // instead.
    if (Window& window = Service<Window>(); window.IsShown())
        window.Present();
    else
        Service<Renderer>().Finish();
}

Texture Runtime::Screenshot()
{
    return Service<Renderer>().Capture(_services->device->ScreenSize());
}

}
