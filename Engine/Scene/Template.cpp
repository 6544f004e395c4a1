/*
 * Holds the parts of the handle that need no type parameter: fetching a blueprint by name, making
 * an instance and reporting a root without the wanted component.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Service.h"
#include "Engine/Scene/Blueprint.h"

#include <fmt/core.h>

namespace Engine::Detail {

const Blueprint& LoadBlueprint(const std::string& name)
{
    return Service<AssetLibrary>().Load<Blueprint>(name);
}

SceneObject& Instantiate(
    const Blueprint* blueprint, SceneObject* parent, std::optional<Vec3> position, std::optional<Quat> rotation)
{
    // A default-made handle holds null and ends here, before the pointer is used.
    if (!blueprint)
        throw std::logic_error("An empty template cannot be instantiated");
    return blueprint->Instantiate(parent, position, rotation);
}

void ThrowMissingComponent(const SceneObject& object, TypeId type)
{
    throw std::logic_error(fmt::format("{} has no {}", object.Name(), type->name));
}

}
