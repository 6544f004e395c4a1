#pragma once

#include "Engine/Scene/SceneObject.h"

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace Engine {

class Fields;

/// A piece of behaviour or data on a scene object. Its data fields are set and its services injected before it
/// wakes. What a callback throws is logged as an error.
class Component : public Owner {
public:
    /// Names the data fields, injected services and actions; see Fields. An override calls its base class's first.
    /// It must do nothing else, and name the same things in the same order every time.
    virtual void Describe(Fields&) { }

    SceneObject& Object() const { return *_object; }
    Vec3 Position() const { return _object->Position(); }
    Quat Rotation() const { return _object->Rotation(); }
    Vec3 Forward() const { return _object->Forward(); }

    template <class T>
    T* GetComponent() const
    {
        return _object->GetComponent<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }

    /// Ends this component alone. To destroy its object, call `Object().Destroy()`.
    void Remove();

protected:
    /// Asks for OnMoved calls from now on.
    void WatchMoves();

private:
    friend class Blueprint;
    friend class Scene;
    friend class SceneObject;
    template <class T>
    friend T* Detail::CastComponent(Component&);

    /// Once, when the object is first active, even if the component is disabled.
    virtual void Awake() { }
    virtual void OnEnable() { }
    /// Once, before the first Update.
    virtual void Start() { }
    /// Every frame while running. The scene stops calling it for a class that does not override it.
    virtual void Update() { _wantsUpdate = false; }
    /// Every frame after all Updates, tweens and animation, before layout and drawing.
    virtual void LateUpdate() { _wantsLateUpdate = false; }
    virtual void OnDisable() { }
    /// Only if the component has woken. Refs to it already test false, but it and what it refers to are readable.
    virtual void OnDestroy() { }
    /// After WatchMoves: the world placement changed for the first time since it was last read. Note it; do not
    /// read or move anything here.
    virtual void OnMoved() { }

    void Call(void (Component::*callback)());
    void RefreshRunning();
    void Finish();

    /// What a class answers to each kind of cast: the offset of the target, or one of the two marks.
    struct Class {
        static constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::min();
        static constexpr std::ptrdiff_t Unrelated = Unknown + 1;
        static inline std::size_t castKinds = 0;

        std::vector<std::ptrdiff_t> offsets;
    };
    static Class& ClassOf(const Component& component);

    SceneObject* _object = nullptr;
    Class* _class = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    bool _listedForUpdate = false;
    bool _listedForLateUpdate = false;
};

template <class T>
T* Detail::CastComponent(Component& component)
{
    using Class = Component::Class;
    static const std::size_t kind = Class::castKinds++;

    std::vector<std::ptrdiff_t>& offsets = component._class->offsets;
    if (kind >= offsets.size())
        offsets.resize(kind + 1, Class::Unknown);
    auto* const bytes = reinterpret_cast<std::byte*>(&component);
    if (offsets[kind] == Class::Unknown) {
        const T* match = dynamic_cast<const T*>(&component);
        offsets[kind] = match ? reinterpret_cast<const std::byte*>(match) - bytes : Class::Unrelated;
    }
    if (offsets[kind] == Class::Unrelated || !component.IsAlive())
        return nullptr;
    return reinterpret_cast<T*>(bytes + offsets[kind]);
}

}
