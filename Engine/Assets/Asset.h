#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Fields;

/// Shared, read-only data that the AssetLibrary loads once and keeps for the life of the runtime, so a plain
/// `const T*` to one is always safe. A class with a file format of its own provides
///
///     static constexpr std::string_view Extension = ".glb";
///     static std::unique_ptr<Model> Load(const std::filesystem::path& file);
///
/// and whatever Load throws is reported with the file's name. A class made from a data file, such as a template,
/// has a constructor `(const std::string& name, const DataNode& root)` instead.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// The path under Assets/ without its extension: "Configs/Weapons/Pistol". Empty for a config written in place.
    const std::string& Path() const { return _path; }
    /// The last part of the path: "Pistol".
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }

    /// Called on the frame thread once the library has a file's asset, which Load may have made on another thread:
    /// here it is handed to the services that need it.
    virtual void OnLoaded() { }

private:
    friend class AssetLibrary;

    std::string _path;
};

/// An asset described in YAML: `type` names its class, an optional `base` another config to inherit from, and the
/// other keys are its fields. A field that holds a config takes an asset name or such a map written in place.
class Config : public Asset {
public:
    /// Names the data fields; see Fields. It is called once, so it may also check and digest what it has read.
    virtual void Describe(Fields&) { }
};

}
