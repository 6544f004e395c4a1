#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

namespace Detail {
/// Casts a component to a class or interface, remembering the answer for its class.
template <class T>
T* CastComponent(Component& component);
}

/// A named place in the scene graph, with children and components. The Scene owns it.
class SceneObject final : public Owner {
public:
    /// A new, active, empty object.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Given by the blueprint that made the object; colliders read it when they are enabled.
    int Layer() const { return _layer; }

    /// The object's own flag, whatever its parents'.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself and under active parents only.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Ends the object, its children and their components at once; the memory is freed when the frame ends.
    void Destroy();
    /// After `seconds` of scaled time.
    void DestroyAfter(float seconds);
    /// Lets a root object survive scene loads.
    void MakePersistent() { _persistent = true; }

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// Null makes it a root. The world placement is kept unless `keepWorldPlacement` is false.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    /// In sibling order. Walk a copy when the loop's body may create, destroy or move children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetAsLastSibling();
    /// A descendant by a path of names such as "Panel/Close", or null.
    SceneObject* Find(std::string_view path);

    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales up to the root; there is no shear.
    Vec3 Scale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 TransformPoint(Vec3 local) const { return Position() + Rotation() * (Scale() * local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Mat4 WorldMatrix() const;

    /// Adds a component made in code: it is injected and, on an active object, woken at once.
    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    /// The first living component of a class or interface, or null.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components) {
            if (T* match = Detail::CastComponent<T>(*component))
                return match;
        }
        return nullptr;
    }

    /// Calls `action(T&)` for each living component of a class or interface, in order, without allocating.
    template <class T, class Action>
    void ForEachComponent(Action&& action) const
    {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (T* match = Detail::CastComponent<T>(*_components[i]))
                action(*match);
        }
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (T* match = object->GetComponent<T>())
                return match;
        }
        return nullptr;
    }

    /// On this object and all its descendants, depth first, active or not.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

private:
    friend class Blueprint;
    friend class Component;
    friend class Scene;

    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    explicit SceneObject(std::string name);

    Component& AddComponent(std::unique_ptr<Component> component);
    Component& Attach(std::unique_ptr<Component> component);
    void LinkTo(SceneObject* parent);
    void RefreshActivation();
    void MarkActivation(bool parentActive, std::vector<Component*>& changed);
    void CollectTree(std::vector<SceneObject*>& objects);
    void InvalidateWorld();
    void ComputeWorld() const;

    const Placement& World() const
    {
        if (_worldIsStale)
            ComputeWorld();
        return _world;
    }

    template <class T>
    void CollectComponents(std::vector<T*>& found) const
    {
        ForEachComponent<T>([&](T& component) { found.push_back(&component); });
        for (const SceneObject* child : _children)
            child->CollectComponents(found);
    }

    Placement _local;
    mutable Placement _world;
    mutable bool _worldIsStale = true; ///< A stale object has only stale descendants.
    /// False when every child is known to be stale. A fresh object's parent has it.
    mutable bool _hasFreshChild = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _persistent = false;
    int _layer = 0;
    std::size_t _index = 0; ///< In the scene's list.
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Component*> _moveWatchers;
    std::string _name;
};

}
