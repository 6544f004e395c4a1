#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Engine {

class SettingsWriter;

/// Keys with a text or a number each, kept between launches in `settings.json`. Only whole frames are written, so
/// values changed in one frame are stored together or not at all. A value of the wrong kind reads as the default.
class StoredSettings {
public:
    /// A file that cannot be parsed is moved aside and the last good copy is used.
    explicit StoredSettings(const std::filesystem::path& folder);
    /// Flushes.
    ~StoredSettings();

    /// `$XDG_DATA_HOME/stallwood`, by default `~/.local/share/stallwood`.
    static std::filesystem::path DefaultFolder();

    bool Has(const std::string& key) const { return _values.contains(key); }
    bool HasString(const std::string& key) const;
    std::string GetString(const std::string& key, std::string defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;

    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void SetInt(const std::string& key, int value) { Set(key, static_cast<double>(value)); }
    /// A number that is not finite cannot be stored and throws.
    void SetFloat(const std::string& key, float value);

    void Delete(const std::string& key);
    void DeleteAll();

    /// Hands the frame's changes to the writer and logs its failures.
    void EndFrame();
    /// As EndFrame, and waits until the changes are on disk or have failed once more.
    void Flush();

private:
    using Value = std::variant<std::string, double>;

    void Set(const std::string& key, Value value);
    /// False when the file is there but unusable.
    bool Read(const std::filesystem::path& file);
    std::string Serialize() const;

    std::map<std::string, Value> _values;
    bool _changed = false;
    std::unique_ptr<SettingsWriter> _writer;
};

}
