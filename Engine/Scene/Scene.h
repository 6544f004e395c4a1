#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Blueprint;
class Container;

/// Owns every scene object, runs the components' callbacks, and swaps one loaded scene for the next together with
/// its container.
class Scene {
public:
    Scene();
    ~Scene();

    /// Creates the object that carries the project's installers and builds the container that outlives scenes.
    void LoadProject(const std::string& templateName);
    /// Asks for Assets/Scenes/`name` to replace the loaded scene at the start of the next frame.
    void Load(std::string name);
    const std::string& Name() const { return _name; }

    /// The loaded scene's container, else the project's.
    Container& Services();

    std::size_t ObjectCount() const { return _objects.size(); }

    /// Every living component of a class or interface, active or not, in no set order. It walks all objects.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        for (const auto& object : _objects)
            object->ForEachComponent<T>([&](T& component) { found.push_back(&component); });
        return found;
    }

    /// The first of FindAll, or null.
    template <class T>
    T* Find() const
    {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Raised when a scene has woken, before anything in it starts.
    Event<> Loaded;

    // The steps of a frame, for the Runtime.
    void LoadRequested();
    void StartNew();
    void Update();
    void LateUpdate();
    void FreeDestroyed();
    /// Destroys everything, persistent objects and the project's container included.
    void Clear();

private:
    friend class Blueprint;
    friend class Component;
    friend class SceneObject;

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    void Schedule(Component& component);
    void RunList(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::* wanted,
        bool Component::* listed);
    void Open(const std::string& asset, std::unique_ptr<Container>& container, Container* parent, bool persistent);
    void Close(std::unique_ptr<Container>& container, bool persistentToo);

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _destroyedObjects;
    std::vector<Component*> _removedComponents;
    std::vector<Ref<Component>> _toStart;
    std::vector<Ref<Component>> _toUpdate;
    std::vector<Ref<Component>> _toLateUpdate;
    std::unique_ptr<Container> _projectContainer;
    std::unique_ptr<Container> _sceneContainer;
    std::string _name;
    std::optional<std::string> _requested;
};

}
