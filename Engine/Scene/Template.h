#pragma once

#include "Engine/Scene/Component.h"

#include <optional>
#include <string>

namespace Engine {

class Blueprint;

namespace Detail {
const Blueprint& LoadBlueprint(const std::string& name);
SceneObject& Instantiate(
    const Blueprint* blueprint, SceneObject* parent, std::optional<Vec3> position, std::optional<Quat> rotation);
[[noreturn]] void ThrowMissingComponent(const SceneObject& object, TypeId type);
}

/// An object template from Assets/Templates whose root carries a `T`, or an empty handle. An instance is injected
/// and awake when Instantiate returns, and starts later in the frame or in the next.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(const Blueprint& blueprint)
        : _blueprint(&blueprint)
    {
    }

    /// By asset name, such as "Templates/Effects/Burst". Game code gets its templates from data fields instead.
    static Template Load(const std::string& name) { return Template(Detail::LoadBlueprint(name)); }

    explicit operator bool() const { return _blueprint != nullptr; }
    bool operator==(const Template&) const = default;

    /// With the template's own local placement.
    T& Instantiate(SceneObject* parent = nullptr) const
    {
        return Pick(Detail::Instantiate(_blueprint, parent, {}, {}));
    }

    /// At a world position and rotation.
    T& Instantiate(Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr) const
    {
        return Pick(Detail::Instantiate(_blueprint, parent, position, rotation));
    }

private:
    static T& Pick(SceneObject& root)
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            return root;
        else if (T* component = root.GetComponent<T>())
            return *component;
        else
            Detail::ThrowMissingComponent(root, TypeIdOf<T>());
    }

    const Blueprint* _blueprint = nullptr;
};

}
