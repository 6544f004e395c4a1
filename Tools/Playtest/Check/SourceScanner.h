#pragma once

#include "Engine/Assets/AssetLibrary.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Playtest {

/// Finds the sound keys, text keys, animation parameters, animation events and save keys that C++ sources name.
///
/// It follows the argument of every call that takes such a name. That must be a literal, a constant of the same file,
/// a data field declared with Fields::Key, or a parameter that is passed on. Anything else is a problem, so that no
/// name can slip past unchecked.
class SourceScanner {
public:
    /// Scans those of the game's source folders that are in `root`.
    explicit SourceScanner(const std::filesystem::path& root);

    const std::vector<Engine::KeyUse>& KeyUses() const { return _keyUses; }
    /// As "file:line: what".
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    struct Source {
        std::string Where(std::size_t offset) const;

        std::string file;
        std::string text;
    };

    void NoteDataFields(const Source& source);
    void ScanCalls(const Source& source);
    void ScanEventHandlers(const Source& source);
    void ScanSaveKeys(const Source& source);
    void Follow(const Source& source, std::size_t offset, const std::string& argument, const std::string& kind);
    bool NoteLiterals(const std::string& text, const std::string& kind, const std::string& where);

    std::map<std::string, std::set<std::string>> _dataFields; ///< Their C++ names, by kind.
    std::vector<Engine::KeyUse> _keyUses;
    std::vector<std::string> _problems;
};

}
