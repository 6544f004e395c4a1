#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Tools/Playtest/TemporaryFolder.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace Playtest {

/// Loads every asset of a folder, opens every scene, creates every template, and looks up every name that the data or
/// the sources beside the folder use. It goes on after a problem.
class AssetChecker final : public Engine::Owner {
public:
    explicit AssetChecker(const std::filesystem::path& folder);

    std::size_t AssetCount() const { return _assetCount; }
    /// As "file:line: what", or "file: what" where no line is to blame; sorted.
    const std::set<std::string>& Problems() const { return _problems; }

private:
    /// Runs `action`. What it throws or logs as an error or warning is a problem of `file`, unless it names its own.
    bool Attempt(const std::string& file, const std::function<void()>& action);
    void Blame(std::string_view what);
    void OnLogLine(Engine::Log::ELevel level, std::string_view line);

    template <class T>
    std::vector<const T*> LoadAll();
    void LoadFiles();
    void LoadPublisherTexts();
    void ParseData();
    void Survey(const Engine::DataNode& node);
    void LoadData();
    void Load(const std::string& name);
    void RejectRepeatedSaveIds(std::size_t firstUse);
    void Digest(const Engine::Config& config);
    void DigestTexts(const Engine::DataNode& rows);

    void CreateEverything();
    bool OpenScene(const std::string& asset);
    void LookUp(const std::vector<Engine::KeyUse>& uses);

    TemporaryFolder _saves;
    std::optional<Engine::Runtime> _runtime;
    std::string _file; ///< The one being worked on.
    std::vector<std::string> _dataNames;
    std::set<std::string> _bases;
    std::set<std::string> _mentioned;    ///< Every other text in the data.
    std::vector<std::string> _scenes;    ///< Those that loaded.
    std::vector<std::string> _templates; ///< Those that loaded.
    std::vector<Engine::KeyUse> _eventUses;
    std::map<std::string, std::set<std::string>> _known; ///< The names that exist, by kind.
    std::map<std::string, std::string> _saveIds;         ///< Where each is first written.
    std::size_t _assetCount = 0;
    std::set<std::string> _problems;
};

}
