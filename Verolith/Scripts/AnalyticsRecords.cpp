/*
 * Turns the application record, with its open session if there is one, into the JSON text that the
 * analytics service receives. ToJson builds the outer object and passes the session to Encode,
 * which in turn calls the overloads for the attribution record and for the lists of games and ads.
 * The ordered JSON type keeps the keys in the order in which they are written here.
 */
#include "Verolith/Scripts/AnalyticsRecords.h"

#include <nlohmann/json.hpp>

namespace Tavrenn::Verolith {

namespace {

using Json = nlohmann::ordered_json;

Json Encode(const AdData& ad)
{
    // Each inner pair begins with a string, which is how the library knows to make an object of
    // the outer braces rather than an array.
    return {
        {"revenue", ad.revenue},
        {"country_code", ad.country_code},
        {"currency", ad.currency},
        {"network_name", ad.network_name},
        {"ad_unit_id", ad.ad_unit_id},
        {"network_placement", ad.network_placement},
        {"placement", ad.placement},
        {"creative_id", ad.creative_id},
    };
}

Json Encode(const GameData& game)
{
    // `data` goes out as a string and not as nested JSON: the default {} is written as "{}", and
    // quotes inside it are escaped.
    return {{"level", game.level}, {"data", game.data}, {"status", game.status}, {"playtime", game.playtime}};
}

Json Encode(const AttributionData& attribution)
{
    return {
        {"advertising_id", attribution.advertisingId},
        {"ad_network", attribution.adNetwork},
        {"campaign_id", attribution.campaignId},
        {"campaign_name", attribution.campaignName},
        {"site_id", attribution.siteId},
        {"referrer", attribution.referrer},
        {"deep_link", attribution.deepLink},
        {"from_tracked_link", attribution.isFromTrackedLink},
        {"is_first_session", attribution.isFirstSession},
    };
}

// The overloads for single records have to stand above this template. Argument-dependent lookup
// does not see into an unnamed namespace, so one declared further down would not be found.
template <class Record>
Json Encode(const std::vector<Record>& records)
{
    // Starting from an explicit array makes an empty list come out as []; a default value would be
    // written as null.
    Json list = Json::array();
    for (const Record& record : records)
        list.push_back(Encode(record));
    return list;
}

Json Encode(const SessionData& session)
{
    // The attribution record's key is chosen at run time, and must differ from the fixed keys
    // because an object holds one value for each.
    return {
        {"key", session.key},
        {"is_first", session.is_first},
        {"is_consent_flow_shown", session.is_consent_flow_shown},
        {"consent_flow_status", session.consent_flow_status},
        {"nb_start", session.nb_start},
        {"nb_win", session.nb_win},
        {"nb_lose", session.nb_lose},
        {"playtime", session.playtime},
        {"time_load", session.time_load},
        {"time_no_ads", session.time_no_ads},
        {"time_ads", session.time_ads},
        {"fps", session.fps},
        {"fps_no_ads", session.fps_no_ads},
        {"fps_ads", session.fps_ads},
        {"app_tracking_status", session.app_tracking_status},
        {"push_notif_status", nullptr},
        {session.attributionService, Encode(session.attribution)},
        {"bundleID", session.bundleID},
        {"mmp", session.mmp},
        {"mediation", session.mediation},
        {"installerName", session.installerName},
        {"subplatform", session.subplatform},
        {"events", session.events},
        {"games", Encode(session.games)},
        {"inApps", Json::array()},
        {"ads_interstitial", Encode(session.ads_interstitial)},
        {"ads_rewarded", Encode(session.ads_rewarded)},
        {"ads_banner", Encode(session.ads_banner)},
        {"ads_inapp", Json::array()},
    };
}

}

// Without a session the key stays, with null as its value. The text has no line breaks or
// indentation, and bytes that are not UTF-8 become replacement characters, where the default
// handler would throw.
std::string AppData::ToJson() const
{
    const Json json{
        {"device_key", device_key},
        {"device_platform", device_platform},
        {"device_advertising_id", device_advertising_id},
        {"device_model", device_model},
        {"device_os_version", device_os_version},
        {"device_memory_size", device_memory_size},
        {"device_processor_count", device_processor_count},
        {"device_processor_frequency", device_processor_frequency},
        {"device_processor_type", device_processor_type},
        {"game_key", game_key},
        {"game_version", game_version},
        {"game_ab_testing", game_ab_testing},
        {"sdk_version", sdk_version},
        {"session", session ? Encode(*session) : Json()},
    };
    // The system's own texts need not be valid UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}
