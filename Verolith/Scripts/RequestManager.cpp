/*
 * SendAnalytics builds the address and passes it to SendPost, which hands the body to the HTTP
 * client. Logging is decided once for each request, and a failure is logged before the caller's
 * callback runs.
 */
#include "Verolith/Scripts/RequestManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Verolith/Scripts/TRDataManager.h"
#include "Verolith/Scripts/TRManager.h"

#include <nlohmann/json.hpp>

namespace Tavrenn::Verolith {

namespace {

constexpr int ApiVersion = 6;
constexpr auto LogTag = "[Verolith - Request]";

/// The game's key opens the debug window, so it stays out of the log.
std::string WithoutGameKey(const std::string& json)
{
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which contains no key, so it is returned unchanged. Only a key at the top level is masked.
    auto body = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!body.contains("game_key"))
        return json;
    body["game_key"] = "***";
    return body.dump();
}

}

void RequestManager::Awake()
{
    BaseManager::Awake();
    TrManager().requestManager = this;
}

void RequestManager::Start()
{
    if (const std::string& id = Service<Device>().Application().advertisingId; !id.empty())
        TrManager().dataManager->SetAdvertisingId(id);
}

void RequestManager::SendAnalytics(std::string_view action, std::string json)
{
    const std::string& base = Configuration().ApiBaseAddress;
    if (base.empty())
        return;
    // The base may end in a slash or not: for the action "start" both forms end in
    // "/v6/analytics/start".
    const std::string_view separator = base.ends_with('/') ? "" : "/";
    SendPost(fmt::format("{}{}v{}/analytics/{}", base, separator, ApiVersion, action), std::move(json));
}

void RequestManager::SendPost(const std::string& address, std::string json, HttpClient::Callback callback)
{
    const bool isLogged = Configuration().Logs(TRConfig::TRLogCategories::Requests);
    if (isLogged)
        Log::Info("{} [POST] {} = {}", LogTag, address, WithoutGameKey(json));

    // The handler owns its address and callback, since the response can come after this call has
    // returned.
    auto onDone = [isLogged, address, callback = std::move(callback)](const HttpResponse& response) {
        if (isLogged && !response.Succeeded())
            Log::Warning("{} [POST][ERROR] {} {}", LogTag, address, response.error);
        if (callback)
            callback(response);
    };
    Service<HttpClient>().Post({address, "application/json", std::move(json)}, *this, std::move(onDone));
}

}
