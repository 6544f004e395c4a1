#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/DataNode.h"
#include "Engine/Assets/Prefetcher.h"
#include "Engine/Core/TypeId.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A text in a data file that names something elsewhere, such as a sound key; see Fields::Key.
struct KeyUse {
    std::string kind;
    std::string key;
    std::string where; ///< "file:line".
};

/// Loads assets by name (the path under Assets/ without its extension), each once. A failure is an AssetError.
/// `usedAt`, where given, is blamed when the asset is missing or of the wrong type.
class AssetLibrary {
public:
    /// Makes a config from its map, with its bases merged in and a `type`, which the library has checked is there. It
    /// knows the classes that the `type` may name.
    using ConfigReader = std::function<std::unique_ptr<Config>(const DataNode& map)>;

    /// Where several folders hold an asset, the first wins.
    AssetLibrary(std::vector<std::filesystem::path> folders, ConfigReader readConfig);
    ~AssetLibrary();

    template <class T>
    const T& Load(const std::string& name, const DataNode* usedAt = nullptr)
    {
        if constexpr (std::is_base_of_v<Config, T>)
            return Expect<T>(LoadConfig(name, usedAt), usedAt);
        else if constexpr (std::is_constructible_v<T, const std::string&, const DataNode&>)
            return Expect<T>(LoadOnce(name, DataNode::Extension, usedAt,
                                 [&] { return std::make_unique<T>(name, LoadData(name, usedAt)); }),
                usedAt);
        else
            return Expect<T>(LoadFile(name, T::Extension, usedAt, &LoadAs<T>), usedAt);
    }

    /// The asset that a field names, or the config that it describes in place.
    template <class T>
    const T& Read(const DataNode& node)
    {
        if constexpr (std::is_base_of_v<Config, T>) {
            if (node.IsMap())
                return Expect<T>(ReadConfigInPlace(node), &node);
        }
        return Load<T>(node.Text(), &node);
    }

    /// Lets files of this kind be read ahead, on other threads: its Load must touch no service. Before any Prefetch.
    template <class T>
    void AllowPrefetch()
    {
        _prefetcher.AddKind(std::string(T::Extension), &LoadAs<T>);
    }
    /// Starts reading ahead the files that a data file names, directly or through the data files that it names.
    void Prefetch(const std::string& dataName) { _prefetcher.Follow(dataName); }

    /// A YAML file as it was written.
    const DataNode& LoadData(const std::string& name, const DataNode* usedAt = nullptr);
    /// A map laid over the chain of files that its `base` names. Those files are added to `bases`.
    DataNode Inherit(const DataNode& node, std::vector<std::string>* bases = nullptr);

    /// The names of all assets with an extension, sorted.
    std::vector<std::string> List(std::string_view extension) const;
    std::filesystem::path Locate(
        const std::string& name, std::string_view extension, const DataNode* usedAt = nullptr) const;

    void NoteKey(KeyUse use) { _keyUses.push_back(std::move(use)); }
    /// Of everything loaded so far.
    const std::vector<KeyUse>& KeyUses() const { return _keyUses; }

private:
    using FileLoader = std::unique_ptr<Asset> (*)(const std::filesystem::path&);

    template <class T>
    static std::unique_ptr<Asset> LoadAs(const std::filesystem::path& file)
    {
        return T::Load(file);
    }

    template <class T>
    static const T& Expect(const Asset& asset, const DataNode* usedAt)
    {
        if (const T* match = dynamic_cast<const T*>(&asset))
            return *match;
        FailWrongType(asset, TypeIdOf<T>(), usedAt);
    }

    [[noreturn]] static void FailWrongType(const Asset& asset, TypeId expected, const DataNode* usedAt);

    const Asset& LoadOnce(const std::string& name, std::string_view extension, const DataNode* usedAt,
        const std::function<std::unique_ptr<Asset>()>& load);
    const Asset& LoadFile(const std::string& name, std::string_view extension, const DataNode* usedAt, FileLoader load);
    const Asset& LoadConfig(const std::string& name, const DataNode* usedAt);
    const Asset& ReadConfigInPlace(const DataNode& node);
    std::unique_ptr<Asset> BuildConfig(const DataNode& node);

    std::vector<std::filesystem::path> _folders;
    ConfigReader _readConfig;
    std::map<std::string, DataNode> _data;
    std::map<std::string, std::unique_ptr<Asset>> _assets; ///< By name and extension.
    std::vector<std::unique_ptr<Asset>> _configsInPlace;
    std::vector<std::string> _loading; ///< The chain of files being loaded, to find cycles.
    std::vector<KeyUse> _keyUses;
    Prefetcher _prefetcher;
};

}
