/*
 * Owns the objects and drives loading, the per-frame callbacks and the freeing of what has ended.
 * Load notes a name and LoadRequested acts on it: Close destroys the old scene with its container,
 * then Open builds the new one. Schedule puts components on the start and update lists; StartNew
 * must have started a component before RunList calls it. Destroyed objects and removed components
 * stay in memory until FreeDestroyed, so the loops may still read them after a callback.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Installer.h"

namespace Engine {

Scene::Scene()
    : _projectContainer(std::make_unique<Container>(ContainerBuilder(), nullptr))
{
}

Scene::~Scene() = default;

void Scene::LoadProject(const std::string& templateName)
{
    Service<AssetLibrary>().Prefetch(templateName);
    Close(_sceneContainer, false);
    Open(templateName, _projectContainer, nullptr, true);
}

void Scene::Load(std::string name)
{
    Service<AssetLibrary>().Prefetch("Scenes/" + name);
    _requested = std::move(name);
}

Container& Scene::Services()
{
    return _sceneContainer ? *_sceneContainer : *_projectContainer;
}

void Scene::LoadRequested()
{
    if (!_requested)
        return;
    // Cleared before anything can throw, so a scene that fails to read is not tried again every
    // frame, and a Load made while this one opens waits for the next call.
    std::string name = *std::exchange(_requested, {});
    const std::string asset = "Scenes/" + name;
    // A scene that cannot be read leaves the loaded one as it is.
    Service<AssetLibrary>().Load<Blueprint>(asset);

    Close(_sceneContainer, false);
    _name = std::move(name);
    Open(asset, _sceneContainer, _projectContainer.get(), false);
    Loaded.Raise();
}

void Scene::Open(const std::string& asset, std::unique_ptr<Container>& container, Container* parent, bool persistent)
{
    SceneObject& root = Service<AssetLibrary>().Load<Blueprint>(asset).CreateDormant(nullptr);
    root._persistent = persistent;

    ContainerBuilder builder;
    // Installers declare bindings while the tree is dormant, because the container must exist
    // before injection, and injection must be done before the tree wakes.
    for (Installer* installer : root.GetComponentsInChildren<Installer>())
        installer->InstallBindings(builder);
    container = std::make_unique<Container>(std::move(builder), parent);
    container->RunBuildCallbacks();
    Fields::InjectInto(root, *container);
    root.RefreshActivation();
}

void Scene::Close(std::unique_ptr<Container>& container, bool persistentToo)
{
    // A farewell callback or a service's destructor may create objects, hence the index and the second sweep.
    const auto destroyRoots = [&] {
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            if (SceneObject& object = *_objects[i]; !object._parent && (persistentToo || !object._persistent))
                object.Destroy();
        }
    };
    destroyRoots();
    if (container)
        container->EndOwners();
    Service<Scheduler>().EndOrphans();
    container.reset();
    destroyRoots();
    FreeDestroyed();
}

void Scene::Clear()
{
    Close(_sceneContainer, false);
    Service<Scheduler>().DropAll();
    Close(_projectContainer, true);
    Service<Scheduler>().DropAll();
    _projectContainer = std::make_unique<Container>(ContainerBuilder(), nullptr);
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object)
{
    object->_index = _objects.size();
    return *_objects.emplace_back(std::move(object));
}

void Scene::Schedule(Component& component)
{
    if (!component._started)
        _toStart.emplace_back(component);
    if (component._wantsUpdate && !std::exchange(component._listedForUpdate, true))
        _toUpdate.emplace_back(component);
    if (component._wantsLateUpdate && !std::exchange(component._listedForLateUpdate, true))
        _toLateUpdate.emplace_back(component);
}

void Scene::StartNew()
{
    // What a Start creates is started in the same sweep.
    for (std::size_t i = 0; i < _toStart.size(); ++i) {
        // A component that was switched off and on may be listed twice; the _started flag lets
        // only the first entry through. One that is not running is dropped, and the next Schedule
        // lists it again, as it has not started.
        Component* component = _toStart[i].Get();
        if (component && component->_running && !std::exchange(component->_started, true))
            component->Call(&Component::Start);
    }
    _toStart.clear();
}

void Scene::Update()
{
    RunList(_toUpdate, &Component::Update, &Component::_wantsUpdate, &Component::_listedForUpdate);
}

void Scene::LateUpdate()
{
    RunList(_toLateUpdate, &Component::LateUpdate, &Component::_wantsLateUpdate, &Component::_listedForLateUpdate);
}

void Scene::RunList(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::* wanted,
    bool Component::* listed)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (!component)
            continue;
        if (component->_running && component->_started)
            component->Call(callback);
        // Read after the call, as the base Update and LateUpdate clear their flag, which takes a
        // class without an override off the list.
        component->*listed = component->_running && component->*wanted;
        if (component->*listed)
            list[kept++] = list[i];
    }
    list.resize(kept);
}

void Scene::FreeDestroyed()
{
    if (_destroyedObjects.empty() && _removedComponents.empty())
        return;
    // Ending a flow may destroy more, whose flows must end in turn.
    for (std::uint64_t ended = 0; ended != Lifetime::EndedCount();) {
        // Taken before the sweep, so a sweep that ends nothing more leaves the two equal and stops
        // the loop.
        ended = Lifetime::EndedCount();
        Service<Scheduler>().EndOrphans();
    }

    // Components go first: each is reached through its object, which may itself be on the
    // destroyed list.
    for (Component* component : _removedComponents) {
        SceneObject& object = component->Object();
        std::erase(object._moveWatchers, component);
        std::erase_if(object._components, [&](const auto& other) { return other.get() == component; });
    }
    _removedComponents.clear();

    for (SceneObject* object : _destroyedObjects) {
        const std::size_t index = object->_index;
        // The last object fills the gap, which needs no shifting but a new _index: freeing slot 1
        // of 4 puts the object from slot 3 there.
        std::swap(_objects[index], _objects.back());
        _objects[index]->_index = index;
        _objects.pop_back();
    }
    _destroyedObjects.clear();
}

}
