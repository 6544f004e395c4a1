/*
 * Keeps all values in memory and treats the files as whole snapshots. The constructor fills the
 * map from the first usable file; setters and deletions only change the map and raise `_changed`.
 * EndFrame then serializes the entire map once and hands it to the writer's thread, so disk work
 * does not hold up the frame. Failures come back through the writer and are logged at a later
 * EndFrame.
 */
#include "Engine/Storage/StoredSettings.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/SettingsWriter.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {

// NaN fails the first comparison and infinities fail the range. So 3.0 passes, while 2.5 and 3e9
// do not; the casts to int rely on this.
bool IsInt(double number)
{
    return number == std::floor(number) && number >= std::numeric_limits<int>::min()
        && number <= std::numeric_limits<int>::max();
}

}

StoredSettings::StoredSettings(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / "settings.json";
    const std::filesystem::path goodCopy = folder / "settings.good.json";
    std::vector<std::filesystem::path> damaged;
    for (const std::filesystem::path& candidate : {file, goodCopy}) {
        std::error_code error;
        // Only a missing file is skipped silently. One whose status cannot be determined still
        // goes to Read.
        if (std::filesystem::status(candidate, error).type() == std::filesystem::file_type::not_found)
            continue;
        if (!Read(candidate)) {
            damaged.push_back(candidate);
            continue;
        }
        if (candidate == goodCopy) {
            Log::Warning("Using the last good copy of the stored settings, {}", goodCopy.string());
            // Makes the first EndFrame write the values back to the main file, even if the game
            // changes nothing.
            _changed = true;
        }
        break;
    }
    // Also covers two damaged files: the map is then empty, but a write is still needed, since the
    // writer moves damaged files aside only as part of one.
    _changed |= !damaged.empty();
    _writer = std::make_unique<SettingsWriter>(file, goodCopy, std::move(damaged));
}

StoredSettings::~StoredSettings()
{
    // Needed while the writer still exists, because its destructor does not write a waiting text.
    Flush();
}

std::filesystem::path StoredSettings::DefaultFolder()
{
    // An empty or relative value is passed over in favour of the home folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "stallwood";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/stallwood";
}

bool StoredSettings::Read(const std::filesystem::path& file)
{
    try {
        // Parsing and the object check come before the first assignment, so an unusable file
        // leaves the map untouched for the next candidate.
        const nlohmann::json document = nlohmann::json::parse(ReadFile(file));
        if (!document.is_object())
            throw std::runtime_error("expected a JSON object");
        for (const auto& [key, value] : document.items()) {
            if (value.is_string())
                _values[key] = value.get<std::string>();
            else if (value.is_number())
                _values[key] = value.get<double>();
            else
                Log::Warning("The stored setting {} is neither a text nor a number and is ignored", key);
        }
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{} is damaged and will be kept aside: {}", file.string(), error.what());
        return false;
    }
}

std::string StoredSettings::Serialize() const
{
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        // Whole numbers in int range are written without a fraction: 5.0 becomes `5`.
        if (const double* number = std::get_if<double>(&value))
            document[key] = IsInt(*number) ? nlohmann::json(static_cast<int>(*number)) : nlohmann::json(*number);
        else
            document[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a text is replaced; the default handler would throw here.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

bool StoredSettings::HasString(const std::string& key) const
{
    return Has(key) && std::holds_alternative<std::string>(_values.at(key));
}

std::string StoredSettings::GetString(const std::string& key, std::string defaultValue) const
{
    return HasString(key) ? std::get<std::string>(_values.at(key)) : std::move(defaultValue);
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) const
{
    const double* number = Has(key) ? std::get_if<double>(&_values.at(key)) : nullptr;
    // A number is never rounded to fit: a stored 2.5 gives the default.
    return number && IsInt(*number) ? static_cast<int>(*number) : defaultValue;
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) const
{
    const double* number = Has(key) ? std::get_if<double>(&_values.at(key)) : nullptr;
    // Casting a double beyond float's range is undefined, so 1e39 gives the default.
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number)
                                                                            : defaultValue;
}

void StoredSettings::SetFloat(const std::string& key, float value)
{
    // JSON has no NaN or infinity; the library would write null, which Read ignores.
    if (!std::isfinite(value))
        throw std::invalid_argument(fmt::format("{} cannot be stored under {}", value, key));
    Set(key, static_cast<double>(value));
}

void StoredSettings::Set(const std::string& key, Value value)
{
    // Setting an equal value every frame therefore causes no writes. A text and a number never
    // compare equal.
    if (Has(key) && _values.at(key) == value)
        return;
    _values[key] = std::move(value);
    _changed = true;
}

void StoredSettings::Delete(const std::string& key)
{
    _changed |= _values.erase(key) > 0;
}

void StoredSettings::DeleteAll()
{
    _changed |= !_values.empty();
    _values.clear();
}

void StoredSettings::EndFrame()
{
    if (std::exchange(_changed, false))
        _writer->Write(Serialize());
    if (const std::string failure = _writer->TakeFailure(); !failure.empty())
        Log::Error("The progress cannot be saved for now: {}", failure);
}

void StoredSettings::Flush()
{
    EndFrame();
    _writer->Flush();
    // The second call has no changes to hand over; it logs a failure from the attempt just
    // awaited.
    EndFrame();
}

}
