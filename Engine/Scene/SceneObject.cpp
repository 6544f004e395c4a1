/*
 * Keeps the object tree, its activation and its placements. Create, SetActive and SetParent end in
 * RefreshActivation, which first marks the whole changed tree and then runs callbacks. World
 * placements are cached: a local change marks an object and its freshly read descendants stale,
 * and ComputeWorld rebuilds one from its parent's. Destroy ends a tree and lists it for the Scene,
 * which owns the objects and frees them later; an object itself owns its components.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tween.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

namespace {

/// An axis that is scaled to nothing has no inverse; it maps to 0.
Vec3 Unscale(Vec3 value, Vec3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}

SceneObject::SceneObject(std::string name)
    : _name(std::move(name))
{
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = Service<Scene>().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.LinkTo(parent);
    object.RefreshActivation();
    return object;
}

void SceneObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation()
{
    if (!IsAlive())
        return;
    // Callbacks may switch other objects, so each nested call works on its own stretch of this list.
    static std::vector<Component*> changed;
    const std::size_t first = changed.size();
    MarkActivation(!_parent || _parent->_active, changed);
    // Nested calls add entries past this point and remove them again, so the stretch stays as it
    // is. Indexes are used because the list may reallocate meanwhile.
    const std::size_t last = changed.size();

    for (std::size_t i = first; i < last; ++i) {
        Component& component = *changed[i];
        // An earlier callback may have ended or switched off this one, so it is checked again;
        // _awake is tested last and stays false for a component passed over, which can then wake
        // later.
        if (component.IsAlive() && component.Object()._active && !std::exchange(component._awake, true))
            component.Call(&Component::Awake);
    }
    // A second pass, so that the tree's Awake calls are over before its components start running.
    for (std::size_t i = first; i < last; ++i)
        changed[i]->RefreshRunning();
    changed.resize(first);
}

void SceneObject::MarkActivation(bool parentActive, std::vector<Component*>& changed)
{
    const bool active = parentActive && _activeSelf;
    if (_active == active)
        return;
    _active = active;
    for (const auto& component : _components)
        changed.push_back(component.get());
    for (SceneObject* child : _children)
        child->MarkActivation(active, changed);
}

void SceneObject::Destroy()
{
    if (!IsAlive())
        return;
    // The link up stays, so that the object can still tell where it was.
    if (_parent)
        std::erase(_parent->_children, this);

    // Everything ends before any callback runs, so no callback can keep a part of the tree alive.
    std::vector<SceneObject*>& destroyed = Service<Scene>()._destroyedObjects;
    const std::size_t first = destroyed.size();
    CollectTree(destroyed);
    const std::size_t last = destroyed.size();
    for (std::size_t i = first; i < last; ++i) {
        destroyed[i]->End();
        destroyed[i]->_active = false;
        for (const auto& component : destroyed[i]->_components)
            component->End();
    }
    // CollectTree lists parents before children, so they finish in that order. A callback that
    // destroys another tree adds it past last, where that call handles it.
    for (std::size_t i = first; i < last; ++i) {
        for (const auto& component : destroyed[i]->_components)
            component->Finish();
    }
}

void SceneObject::DestroyAfter(float seconds)
{
    CallAfter(*this, seconds, [this] { Destroy(); });
}

void SceneObject::CollectTree(std::vector<SceneObject*>& objects)
{
    objects.push_back(this);
    for (SceneObject* child : _children)
        child->CollectTree(objects);
}

SceneObject& SceneObject::Root()
{
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement)
{
    if (!IsAlive() || parent == _parent)
        return;
    // Looked for before any change, so a refused move leaves the tree as it was. A loop would make
    // Root recurse without end.
    for (const SceneObject* above = parent; above; above = above->_parent) {
        if (above == this)
            throw std::logic_error(fmt::format("{} cannot be put under itself", _name));
    }

    const Placement world = World();
    LinkTo(parent);
    // The world placement changes with the parent even if the local one does not, and the setters
    // below invalidate only on a local change.
    InvalidateWorld();
    if (keepWorldPlacement) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        SetLocalScale(parent ? Unscale(world.scale, parent->Scale()) : world.scale);
    }
    RefreshActivation();
}

void SceneObject::LinkTo(SceneObject* parent)
{
    if (parent && !parent->IsAlive())
        throw std::logic_error(fmt::format("{} cannot be put under {}, which is destroyed", _name, parent->_name));
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);
}

int SceneObject::SiblingIndex() const
{
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void SceneObject::SetAsLastSibling()
{
    // A destroyed object keeps its _parent but has left the list of children; linking would put it
    // back.
    if (IsAlive())
        LinkTo(_parent);
}

SceneObject* SceneObject::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        // For "Arm/Hand" the child Arm is taken, then searched for Hand. The first child of that
        // name decides; a later one with the same name is not tried.
        if (child->_name == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_local.position, position) != position)
        InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_local.rotation, rotation) != rotation)
        InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_local.scale, scale) != scale)
        InvalidateWorld();
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    // The conjugate is the inverse only of a unit quaternion, so what is stored is normalized.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const
{
    // Undoes ComputeWorld in reverse order: without rotation, at position 10 and scale 2, world 16
    // gives (16 - 10) / 2 = 3.
    return Unscale(glm::conjugate(Rotation()) * (world - Position()), Scale());
}

Mat4 SceneObject::WorldMatrix() const
{
    const Placement& world = World();
    Mat4 matrix = glm::mat4_cast(world.rotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= world.scale[axis];
    matrix[3] = Vec4(world.position, 1);
    return matrix;
}

void SceneObject::InvalidateWorld()
{
    // A stale object has no fresh descendants, since computing a child's placement reads the
    // parent's first.
    if (std::exchange(_worldIsStale, true))
        return;
    for (Component* watcher : _moveWatchers) {
        if (watcher->IsAlive())
            watcher->OnMoved();
    }
    // A unit moves several times a frame, and its children are seldom looked at in between.
    if (!std::exchange(_hasFreshChild, false))
        return;
    for (SceneObject* child : _children)
        child->InvalidateWorld();
}

void SceneObject::ComputeWorld() const
{
    _world = _local;
    if (_parent) {
        const Placement& above = _parent->World();
        _world.position = above.position + above.rotation * (above.scale * _local.position);
        _world.rotation = above.rotation * _local.rotation;
        _world.scale *= above.scale;
    }
    _worldIsStale = false;
    // Without this mark the parent's next move would not reach this object, whose cached placement
    // would go out of date.
    if (_parent)
        _parent->_hasFreshChild = true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->_object = this;
    component->_class = &Component::ClassOf(*component);
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> created)
{
    if (!IsAlive())
        throw std::logic_error(fmt::format("{} is destroyed and takes no component", _name));
    Component& component = Attach(std::move(created));
    Fields::InjectInto(component, Service<Scene>().Services());
    if (_active) {
        // Set before the call, so an Awake that switches its object off and on does not run a
        // second time.
        component._awake = true;
        component.Call(&Component::Awake);
        component.RefreshRunning();
    }
    return component;
}

}
