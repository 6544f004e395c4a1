/*
 * Turns a template's data into flat plans of objects, components and references, then stamps
 * instances out of them. Reading takes two passes: the first plans every object and component, the
 * second lets a prototype of each component describe its fields, which stores their values and
 * resolves their paths to entries in the reference list. An instance is built dormant in the same
 * order, so indices in the plans also serve for the new objects and components. Placement,
 * injection and activation follow in that order.
 */
#include "Engine/Scene/Blueprint.h"

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Scene.h"

#include <fmt/core.h>

namespace Engine {

namespace {

// Only a template that contains itself comes near these.
constexpr int MaxDepth = 32;
constexpr std::size_t MaxObjects = 20000;

}

Blueprint::Blueprint(const std::string& name, const DataNode& root)
{
    // Fields may refer to any component of the file, so all are planned before any is read.
    std::vector<DataNode> fieldMaps;
    // "Enemies/Wolf" becomes "Wolf". Without a slash, rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    PlanObject(name.substr(name.rfind('/') + 1), root, None, 0, fieldMaps);
    // Inheriting records only the files of bases, so the file itself is added here for paths that
    // start with "/".
    _objects.front().files.push_back(root.File());
    // Both lists grow together in PlanObject, so one index fits both.
    for (std::size_t i = 0; i < _components.size(); ++i)
        ReadFields(_components[i], fieldMaps[i]);
}

void Blueprint::PlanObject(
    std::string name, const DataNode& written, int parent, int depth, std::vector<DataNode>& fieldMaps)
{
    // The root has depth 0, so 33 levels pass and the next one fails.
    if (depth > MaxDepth || _objects.size() > MaxObjects)
        written.Fail("expected the children to end; a template contains itself");

    const int index = static_cast<int>(_objects.size());
    // This reference holds only until the recursion below, which may move the vector's storage.
    // Everything that writes to the plan must come before it.
    ObjectPlan& plan = _objects.emplace_back(std::move(name), parent);
    const DataNode node = Service<AssetLibrary>().Inherit(written, &plan.files);

    Fields fields(node, nullptr);
    // Already dealt with by Inherit; taken so that RejectUnknown does not complain about it.
    fields.Take("base");
    fields.Data("active", plan.active);
    fields.Data("position", plan.placement.position);
    fields.Data("rotation", plan.placement.rotation);
    fields.Data("scale", plan.placement.scale);
    if (const DataNode* layer = fields.Take("layer"))
        plan.layer = Service<Layers>().Read(*layer);
    const DataNode* components = fields.Take("components");
    const DataNode* children = fields.Take("children");
    fields.RejectUnknown();

    if (components) {
        for (const DataNode& component : components->Entries()) {
            const auto create = Service<TypeRegistry>().FindComponent(component.Key(), component);
            _components.push_back({index, create, create()});
            // A copy, because `node` ends with this call and the fields are read only after the
            // whole tree is planned.
            fieldMaps.push_back(component);
        }
    }
    if (children) {
        for (const DataNode& child : children->Entries())
            PlanObject(child.Key(), child, index, depth + 1, fieldMaps);
    }
}

void Blueprint::ReadFields(ComponentPlan& plan, const DataNode& map)
{
    // Relative paths start from the object that holds the component.
    ReferenceScope scope(*this, plan.object);
    Fields fields(map, &scope);
    if (const DataNode* enabled = fields.Take("enabled"))
        plan.enabled = enabled->Bool();
    // With this set, Describe on the prototype leaves the values in the plan, from which each
    // instance is filled later.
    fields._stored = &plan.fields;
    plan.prototype->Describe(fields);
    fields.RejectUnknown();
}

bool Blueprint::RootHas(bool (*test)(Component&)) const
{
    // Asks the prototypes, so no instance is needed. Object 0 is the root.
    return std::ranges::any_of(
        _components, [&](const auto& plan) { return plan.object == 0 && test(*plan.prototype); });
}

SceneObject& Blueprint::CreateDormant(SceneObject* parent) const
{
    // No game code runs before this function returns, so these can be shared between calls.
    static std::vector<SceneObject*> objects;
    static std::vector<Component*> components;
    static std::vector<Owner*> targets;
    objects.clear();
    components.clear();
    targets.clear();

    for (const ObjectPlan& plan : _objects) {
        std::unique_ptr<SceneObject> object(new SceneObject(plan.name));
        object->_activeSelf = plan.active;
        object->_layer = plan.layer;
        object->_local = plan.placement;
        // Parents are planned before their children, so the parent's entry already exists. Only
        // the root has None and goes under the caller's parent.
        object->LinkTo(plan.parent == None ? parent : objects[plan.parent]);
        objects.push_back(&Service<Scene>().Adopt(std::move(object)));
    }
    for (const ComponentPlan& plan : _components) {
        components.push_back(&objects[plan.object]->Attach(plan.create()));
        components.back()->_enabled = plan.enabled;
    }
    // Resolved once all components exist, since a reference may point to a later one. The order
    // matches `_references`, so the numbers that Add returned are indices here.
    for (const Reference& reference : _references) {
        if (reference.component == None)
            targets.push_back(objects[reference.object]);
        else
            targets.push_back(components[reference.component]);
    }
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Fields fields(Fields::EMode::Fill);
        fields._toFill = _components[i].fields;
        fields._targets = targets;
        components[i]->Describe(fields);
    }
    return *objects.front();
}

SceneObject& Blueprint::Instantiate(
    SceneObject* parent, std::optional<Vec3> position, std::optional<Quat> rotation) const
{
    SceneObject& root = CreateDormant(parent);
    // Placed while still dormant, so that components wake up in their final position.
    if (position)
        root.SetPosition(*position);
    if (rotation)
        root.SetRotation(*rotation);
    try {
        Fields::InjectInto(root, Service<Scene>().Services());
    } catch (...) {
        // The scene already owns the half-made instance, so it has to be destroyed before the
        // error goes on.
        root.Destroy();
        throw;
    }
    // Last, because this may run game code, which expects filled fields and injected services.
    root.RefreshActivation();
    return root;
}

ReferenceScope::ReferenceScope(Blueprint& blueprint, int object)
    : _blueprint(blueprint)
    , _object(object)
{
}

std::size_t ReferenceScope::Add(
    const DataNode& path, const std::function<bool(Component&)>& test, std::string_view wanted)
{
    Blueprint::Reference reference{FindObject(path)};
    if (test) {
        const auto& plans = _blueprint._components;
        const auto found = std::ranges::find_if(
            plans, [&](const auto& plan) { return plan.object == reference.object && test(*plan.prototype); });
        // Without a test the component stays None, which marks a reference to the object itself.
        if (found == plans.end())
            path.Fail(fmt::format("expected '{}' to have {}", path.Text(), wanted));
        reference.component = static_cast<int>(found - plans.begin());
    }
    _blueprint._references.push_back(reference);
    return Count() - 1;
}

int ReferenceScope::FindObject(const DataNode& path) const
{
    const auto& objects = _blueprint._objects;
    std::string_view rest = path.Text();
    int object = _object;
    // "/" is the root of the file that the path was written in, wherever that file was inherited.
    if (rest.starts_with('/')) {
        // Climbs to the nearest object whose root came from the path's file. For a template nested
        // in a scene that is the template's own root, not the scene's.
        while (object != 0 && std::ranges::count(objects[object].files, path.File()) == 0)
            object = objects[object].parent;
    }
    while (!rest.empty()) {
        const std::string_view step = rest.substr(0, rest.find('/'));
        // "../Arm/Hand" yields "..", "Arm" and "Hand". The last step has no slash after it, so the
        // minimum keeps the cut within the text. An empty path names the starting object.
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        if (step == "..")
            object = objects[object].parent;
        else if (!step.empty() && step != ".")
            object = FindChild(object, step);
        // Tested after every step, as ".." from the root gives None, which must not be used as an
        // index.
        if (object == Blueprint::None)
            path.Fail(fmt::format("expected the path of an object, but '{}' from {} has no '{}'", path.Text(),
                objects[_object].name, step));
    }
    return object;
}

int ReferenceScope::FindChild(int parent, std::string_view name) const
{
    const auto& objects = _blueprint._objects;
    // Among children of the same name, the first planned is found.
    const auto found =
        std::ranges::find_if(objects, [&](const auto& plan) { return plan.parent == parent && plan.name == name; });
    return found == objects.end() ? Blueprint::None : static_cast<int>(found - objects.begin());
}

}
