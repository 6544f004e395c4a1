#pragma once

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/TypeRegistry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A template or scene file, read and checked once into flat lists from which instances are stamped out.
class Blueprint final : public Asset {
public:
    Blueprint(const std::string& name, const DataNode& root);

    SceneObject& Instantiate(SceneObject* parent, std::optional<Vec3> position, std::optional<Quat> rotation) const;
    /// An instance with its data fields set, but not injected or awake.
    SceneObject& CreateDormant(SceneObject* parent) const;

    bool RootHas(bool (*test)(Component&)) const;

private:
    friend class ReferenceScope;

    static constexpr int None = -1;

    struct ObjectPlan {
        std::string name;
        int parent = None;
        bool active = true;
        int layer = 0;
        SceneObject::Placement placement;
        std::vector<std::string> files; ///< The files whose root this object is.
    };

    struct ComponentPlan {
        int object = 0;
        TypeRegistry::ComponentFactory create = nullptr;
        std::unique_ptr<Component> prototype; ///< Never part of the scene.
        bool enabled = true;
        std::vector<StoredField> fields;
    };

    struct Reference {
        int object = 0;
        int component = None;
    };

    void PlanObject(std::string name, const DataNode& written, int parent, int depth, std::vector<DataNode>& fieldMaps);
    void ReadFields(ComponentPlan& plan, const DataNode& map);

    std::vector<ObjectPlan> _objects; ///< Parents before their children.
    std::vector<ComponentPlan> _components;
    std::vector<Reference> _references;
};

/// Resolves the paths in one component's fields while its blueprint is read.
class ReferenceScope {
public:
    ReferenceScope(Blueprint& blueprint, int object);

    std::size_t Count() const { return _blueprint._references.size(); }
    /// Enters the object at `path`, or with a test its first component that passes, and returns the entry's number.
    /// `wanted` describes that component for the error.
    std::size_t Add(const DataNode& path, const std::function<bool(Component&)>& test, std::string_view wanted);

private:
    int FindObject(const DataNode& path) const;
    int FindChild(int parent, std::string_view name) const;

    Blueprint& _blueprint;
    int _object;
};

}
