#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <memory>
#include <string_view>

namespace Engine {

class DataNode;

/// The component and config classes that data files may name. Each module lists its own in one function.
class TypeRegistry {
public:
    template <class... Types>
    void Add()
    {
        (AddOne<Types>(), ...);
    }

    /// `where` is blamed when the name is unknown.
    std::unique_ptr<Config> CreateConfig(std::string_view name, const DataNode& where) const;

    /// A config from its map, whose `type` names the class; see AssetLibrary::ConfigReader.
    std::unique_ptr<Config> ReadConfig(const DataNode& map) const;

    using ComponentFactory = std::unique_ptr<Component> (*)();
    ComponentFactory FindComponent(std::string_view name, const DataNode& where) const;

private:
    template <class T>
    void AddOne()
    {
        if constexpr (std::is_base_of_v<Config, T>)
            _configs[TypeIdOf<T>()->name] = []() -> std::unique_ptr<Config> { return std::make_unique<T>(); };
        else
            _components[TypeIdOf<T>()->name] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    std::map<std::string_view, std::unique_ptr<Config> (*)()> _configs;
    std::map<std::string_view, ComponentFactory> _components;
};

}
