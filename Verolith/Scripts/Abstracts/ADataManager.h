#pragma once

#include "Verolith/Scripts/Verolith.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Tavrenn::Verolith {

/// The layer's values in the stored settings, each under its key followed by the scheme's version. A value of the
/// wrong kind reads as the default.
class ADataManager {
public:
    ADataManager() = delete;

    static bool HasKey(std::string_view key);
    static bool HasString(std::string_view key);
    static void DeleteKey(std::string_view key);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static std::string GetString(std::string_view key, std::string defaultValue = "");
    static void SetString(std::string_view key, std::string value);

    /// An object, array or dictionary. Throws when the stored text is not JSON.
    static nlohmann::json GetObject(std::string_view key, std::string defaultJson);
    static void SetObject(std::string_view key, const nlohmann::json& value);
};

}
