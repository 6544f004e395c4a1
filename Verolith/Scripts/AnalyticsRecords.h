#pragma once

#include "Verolith/Scripts/Mmp/IAttribution.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// What the analytics service receives. The members carry the names that they have in its JSON.
namespace Tavrenn::Verolith {

/// A paid impression.
struct AdData {
    double revenue = 0;
    std::string country_code;
    std::string currency;
    std::string network_name;
    std::string ad_unit_id;
    std::string network_placement;
    std::string placement;
    std::string creative_id;
};

/// An attempt at a level.
struct GameData {
    int level = 0;
    std::string data = "{}";
    std::string status = "START";
    int playtime = 0; ///< Milliseconds.
};

/// A period in the foreground.
struct SessionData {
    std::string key;
    bool is_first = false;
    bool is_consent_flow_shown = false;
    int consent_flow_status = 0;
    int nb_start = 0; ///< Levels started and not finished.
    int nb_win = 0;
    int nb_lose = 0;
    int playtime = 0; ///< Milliseconds; the other times are seconds.
    int time_load = 0;
    int time_no_ads = 0;
    int time_ads = 0;
    int fps = 0;
    int fps_no_ads = 0;
    int fps_ads = 0;
    std::string app_tracking_status;
    std::string attributionService; ///< The name under which `attribution` is written.
    AttributionData attribution;
    std::string bundleID;
    std::string mmp;
    std::string mediation;
    std::string installerName;
    std::string subplatform;
    std::map<std::string, int> events;
    std::vector<GameData> games;
    std::vector<AdData> ads_interstitial;
    std::vector<AdData> ads_rewarded;
    std::vector<AdData> ads_banner;
};

struct AppData {
    std::string ToJson() const;

    std::string device_key;
    int device_platform = 0;
    std::string device_advertising_id;
    std::string device_model;
    std::string device_os_version;
    int device_memory_size = 0;
    int device_processor_count = 0;
    int device_processor_frequency = 0;
    std::string device_processor_type;
    std::string game_key;
    std::string game_version;
    std::string game_ab_testing;
    std::string sdk_version;
    std::optional<SessionData> session;
};

}
