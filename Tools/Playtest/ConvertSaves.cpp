/*
 * Converts saved values between JSON and the string the game stores, one request a line, by
 * passing each through the game's own StoredSettingsSaveLoad over settings in a temporary folder.
 * Answer picks the Convert instance by the request's type name, and turns an exception into an
 * error line so that the next request still runs. FromJson and ToJson bridge the types whose JSON
 * shape differs from their C++ one.
 */
#include "Engine/Core/Service.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Scripts/Integrations/Saves/StoredSettingsSaveLoad.h"
#include "Tools/Playtest/Commands.h"
#include "Tools/Playtest/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace Playtest {

namespace {

using namespace Game::Scripts;
using Json = nlohmann::ordered_json;

// Each conversion writes this key before reading it, so requests can share it.
const std::string Key = "Value";

template <class T>
T FromJson(const Json& json)
{
    if constexpr (std::is_same_v<T, SavedNames>) {
        SavedNames names;
        // A null entry becomes an absent name, which stays distinct from an empty string.
        for (const Json& name : json.get<std::vector<Json>>())
            names.push_back(name.is_null() ? std::nullopt : std::optional(name.get<std::string>()));
        return names;
    } else if constexpr (std::is_same_v<T, SavedLevels>) {
        SavedLevels levels;
        // ordered_json keeps members as written, so the levels keep that order too. Anything but
        // an object throws here.
        for (const auto& [name, level] : json.get_ref<const Json::object_t&>())
            levels.emplace_back(name, level.template get<int>());
        return levels;
    } else {
        return json.get<T>();
    }
}

Json ToJson(const SavedNames& names)
{
    Json json = Json::array();
    for (const auto& name : names)
        json.push_back(name ? Json(*name) : Json());
    return json;
}

Json ToJson(const SavedLevels& levels)
{
    return Json::object_t(levels.begin(), levels.end());
}

// SavedNames and SavedLevels go to their own overloads, since a non-template wins an equal match.
Json ToJson(const auto& value)
{
    return value;
}

template <class T>
Json Convert(bool encode, const Json& request)
{
    StoredSettingsSaveLoad store;
    if (encode) {
        store.Save(Key, FromJson<T>(request.at("value")));
        return {{"stored", Service<StoredSettings>().GetString(Key)}};
    }
    Service<StoredSettings>().SetString(Key, request.at("stored"));
    return {{"value", ToJson(store.Load(Key, T()))}};
}

Json Answer(bool encode, const std::string& line)
{
    static const std::map<std::string, Json (*)(bool, const Json&)> converters{{"int", Convert<int>},
        {"bool", Convert<bool>}, {"string", Convert<std::string>}, {"strings", Convert<SavedNames>},
        {"items", Convert<SavedItems>}, {"levels", Convert<SavedLevels>}};
    try {
        const Json request = Json::parse(line);
        const auto converter = converters.find(request.at("type"));
        if (converter == converters.end())
            return {{"error", "unknown type"}};
        return converter->second(encode, request);
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

}

int ConvertSaves(bool encode, std::istream& input, std::ostream& output)
{
    // Declared before the settings kept in it, so that it is destroyed after them.
    const TemporaryFolder folder;
    const ServiceSlot<StoredSettings> settings(folder.Path());
    for (std::string line; std::getline(input, line);) {
        // Invalid UTF-8 is replaced because dump would otherwise throw, and this call is outside
        // Answer's try block.
        if (!line.empty())
            output << Answer(encode, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return 0;
}

}
