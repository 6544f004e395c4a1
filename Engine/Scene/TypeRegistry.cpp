/*
 * Turns class names from data files into objects or factories, through two separate maps, so a
 * component's name is unknown where a config is expected and the other way round.
 */
#include "Engine/Scene/TypeRegistry.h"

#include "Engine/Assets/DataNode.h"
#include "Engine/Scene/Fields.h"

#include <fmt/core.h>

namespace Engine {

std::unique_ptr<Config> TypeRegistry::CreateConfig(std::string_view name, const DataNode& where) const
{
    const auto found = _configs.find(name);
    if (found == _configs.end())
        where.Fail(fmt::format("expected a config class, found '{}'", name));
    return found->second();
}

std::unique_ptr<Config> TypeRegistry::ReadConfig(const DataNode& map) const
{
    // The map must have a `type` entry. That entry is passed on as `where`, so an unknown class is
    // blamed on it and not on the whole map.
    const DataNode& type = *map.Find("type");
    std::unique_ptr<Config> config = CreateConfig(type.Text(), type);
    Fields::ReadInto(map, *config, {"type", "base"});
    return config;
}

TypeRegistry::ComponentFactory TypeRegistry::FindComponent(std::string_view name, const DataNode& where) const
{
    const auto found = _components.find(name);
    if (found == _components.end())
        where.Fail(fmt::format("expected a component class, found '{}'", name));
    return found->second;
}

}
