/*
 * Describe binds each setting to its stored name, checks two of them and then switches logging off
 * outside test builds. Logs and ShowsBanners turn the raw values into yes or no answers for
 * callers.
 */
#include "Verolith/Scripts/TRConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tavrenn::Verolith {

void TRConfig::Describe(Fields& fields)
{
    fields.Data("gameTrId", gameTrId);
    fields.Data("apiBaseAddress", ApiBaseAddress);
    fields.Data("attributionApiKey", AttributionApiKey);
    fields.Data("dataPrivacyUrl", DataPrivacyUrl);
    fields.Data("abVersion", ABVersion);
    fields.Data("abForcedSample", ABForcedSample);
    fields.Data("abSamples", ABSamples);
    fields.Data("abDebugLog", ABDebugLog);
    fields.Data("useBanners", UseBanners);
    fields.Data("useBannersInEditor", UseBannersInEditor);
    fields.Data("transparentBannerBackground", TransparentBannerBackground);
    fields.Data("interstitialInterval", InterstitialInterval);
    fields.Data("rewardedResetDelay", rewardedResetDelay);
    fields.Data("pauseGameDuringAd", PauseGameDuringAd);
    fields.Data("androidInterstitial", AndroidInterstitial);
    fields.Data("androidRewarded", AndroidRewarded);
    fields.Data("androidBanner", AndroidBanner);
    fields.Data("activeLogs", activeLogs);
    fields.Data("mmpPartnerEnabled", MmpPartnerEnabled);
    // Zero passes.
    fields.Check(InterstitialInterval >= 0, "interstitialInterval", "0 or more seconds");
    fields.Check(
        ApiBaseAddress.empty() || ApiBaseAddress.starts_with("https://") || ApiBaseAddress.starts_with("http://"),
        "apiBaseAddress", "an http or https address, or an empty text");

    // Must follow the Data calls, or the configured values would replace these. In a test build a
    // value of 6 turns on Requests (2) and MediationSdk (4) but not ResourceLoads (1).
    if (!TRManager::IsTestBuild()) {
        activeLogs = 0;
        ABDebugLog = false;
    }
}

bool TRConfig::ShowsBanners() const
{
    // The editor switch counts only in the editor; elsewhere UseBanners alone decides.
    return UseBanners && (UseBannersInEditor || !Service<Device>().IsEditor());
}

void TRConfig::LogWarning(std::string_view message)
{
    // No space follows the tag, so a message that wants one must begin with it.
    Log::Warning("[Verolith][CONFIG]{}", message);
}

}
