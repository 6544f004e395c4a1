/*
 * Finds assets by name, builds them once and keeps them. LoadOnce is the common path for named
 * assets: it serves what is already built, catches cycles through _loading and stores the result,
 * while LoadFile and LoadConfig hand it a way to build. A config goes from LoadData through
 * Inherit, which lays it over its bases, to the config reader. Building one asset may ask for
 * others, so loads nest and _loading acts as a stack.
 */
#include "Engine/Assets/AssetLibrary.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/ScopeExit.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Engine {

namespace {

// Compared with the size of _loading, so named files and configs in place count together.
constexpr int MaxNesting = 64;

[[noreturn]] void Fail(const DataNode* usedAt, const std::string& file, std::string_view what)
{
    // The node that named the asset gives a file and line to blame; without one, the asset's own
    // file is named.
    if (usedAt)
        usedAt->Fail(what);
    throw AssetError(fmt::format("{}: {}", file, what));
}

}

AssetLibrary::AssetLibrary(std::vector<std::filesystem::path> folders, ConfigReader readConfig)
    : _folders(std::move(folders))
    , _readConfig(std::move(readConfig))
    , _prefetcher(_folders)
{
}

AssetLibrary::~AssetLibrary() = default;

std::filesystem::path AssetLibrary::Locate(
    const std::string& name, std::string_view extension, const DataNode* usedAt) const
{
    const std::string file = name + std::string(extension);
    // Refuses two dots anywhere in the name, so "a..b" fails as well as "../a".
    if (file.starts_with('/') || file.find("..") != std::string::npos)
        Fail(usedAt, file, fmt::format("expected a name inside the assets, found '{}'", name));
    if (std::filesystem::path found = FindFile(_folders, file); !found.empty())
        return found;
    // Tried only after the search has failed, to give a likely slip a clearer message than a
    // missing file.
    if (name.starts_with("Assets/") || name.ends_with(extension))
        Fail(usedAt, file, fmt::format("expected a name without Assets/ or an extension, found '{}'", name));
    Fail(usedAt, file, fmt::format("expected the asset {} to exist", file));
}

std::vector<std::string> AssetLibrary::List(std::string_view extension) const
{
    // The set sorts the names and lists an asset once when several folders hold it.
    std::set<std::string> names;
    for (const std::filesystem::path& folder : _folders) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            if (entry.is_regular_file() && entry.path().extension() == extension)
                names.insert(entry.path().lexically_relative(folder).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

const DataNode& AssetLibrary::LoadData(const std::string& name, const DataNode* usedAt)
{
    if (const auto found = _data.find(name); found != _data.end())
        return found->second;
    const std::string yaml = ReadFile(Locate(name, DataNode::Extension, usedAt));
    // A map keeps its elements in place as it grows, so the references handed out stay valid while
    // further files are loaded.
    return _data.emplace(name, DataNode::Parse(yaml, name + std::string(DataNode::Extension))).first->second;
}

DataNode AssetLibrary::Inherit(const DataNode& node, std::vector<std::string>* bases)
{
    std::vector<const DataNode*> chain{&node};
    while (const DataNode* name = chain.back()->Find("base")) {
        const DataNode& base = LoadData(name->Text(), name);
        // Comparing addresses is enough, because LoadData returns the same node each time it is
        // given the same name.
        if (std::ranges::count(chain, &base) > 0)
            name->Fail(fmt::format("expected a base that does not inherit from itself, found '{}'", name->Text()));
        chain.push_back(&base);
        if (bases)
            bases->push_back(base.File());
    }
    // Starts from the farthest base and works back, so the nearest wins: for a node on B on A, a
    // copy of A takes B and then the node.
    DataNode merged = *chain.back();
    for (auto derived = chain.rbegin() + 1; derived != chain.rend(); ++derived)
        merged.Merge(**derived);
    return merged;
}

const Asset& AssetLibrary::LoadOnce(const std::string& name, std::string_view extension, const DataNode* usedAt,
    const std::function<std::unique_ptr<Asset>()>& load)
{
    const std::string file = name + std::string(extension);
    if (const auto found = _assets.find(file); found != _assets.end())
        return *found->second;
    // An asset enters _assets only once it is built, so one that is asked for again while still
    // being built is found here.
    if (std::ranges::count(_loading, file) > 0)
        Fail(usedAt, file, fmt::format("expected no cycle, found {} -> {}", fmt::join(_loading, " -> "), file));

    _loading.push_back(file);
    // Also takes the entry off when the load throws; otherwise a later try would look like a
    // cycle.
    const ScopeExit done([this] { _loading.pop_back(); });
    std::unique_ptr<Asset> asset;
    try {
        asset = load();
    } catch (const AssetError&) {
        // Passed on as it is, so a nested failure keeps its own message. Other exceptions get the
        // file's name below.
        throw;
    } catch (const std::exception& error) {
        Fail(nullptr, file, error.what());
    }
    // Set only after the load has returned, so OnLoaded still sees an empty path.
    asset->_path = name;
    return *(_assets[file] = std::move(asset));
}

const Asset& AssetLibrary::LoadFile(
    const std::string& name, std::string_view extension, const DataNode* usedAt, FileLoader load)
{
    return LoadOnce(name, extension, usedAt, [&] {
        const std::filesystem::path file = Locate(name, extension, usedAt);
        // Without a result read ahead, the file is loaded here and now.
        std::unique_ptr<Asset> asset = _prefetcher.Take(file, load);
        if (!asset)
            asset = load(file);
        asset->OnLoaded();
        return asset;
    });
}

const Asset& AssetLibrary::LoadConfig(const std::string& name, const DataNode* usedAt)
{
    return LoadOnce(name, DataNode::Extension, usedAt, [&] { return BuildConfig(LoadData(name, usedAt)); });
}

const Asset& AssetLibrary::ReadConfigInPlace(const DataNode& node)
{
    // A config in place has no name that LoadOnce could recognise, so only the depth shows an
    // endless one, such as a field whose `base` is the file that holds it.
    if (_loading.size() > MaxNesting)
        node.Fail("expected the configs to end; one contains itself");
    _loading.push_back(node.Where());
    const ScopeExit done([this] { _loading.pop_back(); });
    std::unique_ptr<Asset> config = BuildConfig(node);
    return *_configsInPlace.emplace_back(std::move(config));
}

std::unique_ptr<Asset> AssetLibrary::BuildConfig(const DataNode& written)
{
    // The bases are merged before the check, so the type may come from one of them.
    const DataNode node = Inherit(written);
    if (!node.Find("type"))
        written.Fail("expected a config with a type");
    return _readConfig(node);
}

void AssetLibrary::FailWrongType(const Asset& asset, TypeId expected, const DataNode* usedAt)
{
    Fail(usedAt, asset.Path(), fmt::format("expected a {}, which '{}' is not", expected->name, asset.Path()));
}

}
