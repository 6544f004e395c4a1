#pragma once

#include "Engine/Assets/Asset.h"
#include "Verolith/Scripts/Verolith.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tavrenn::Verolith {

/// The layer's settings. An empty id or address switches off what needs it.
class TRConfig final : public Config {
public:
    enum class TRLogCategories : unsigned { ResourceLoads = 1, Requests = 2, MediationSdk = 4 };

    static constexpr std::string_view VERSION = "2.9.1";

    void Describe(Fields& fields) override;

    bool Logs(TRLogCategories category) const { return (activeLogs & static_cast<unsigned>(category)) != 0; }
    bool ShowsBanners() const;
    static void LogWarning(std::string_view message);

    std::string gameTrId; ///< The game's key in analytics, and the password of the debug window.
    std::string ApiBaseAddress;
    std::string AttributionApiKey;
    std::string DataPrivacyUrl;

    unsigned ABVersion = 1;
    std::string ABForcedSample;         ///< For debug builds and the editor.
    std::vector<std::string> ABSamples; ///< Besides "control".
    bool ABDebugLog = true;             ///< Always false outside test builds.

    bool UseBanners = true;
    bool UseBannersInEditor = true;
    bool TransparentBannerBackground = false;
    float InterstitialInterval = 20; ///< Seconds of real time.
    bool rewardedResetDelay = false; ///< Whether a rewarded ad restarts the interstitial countdown.
    bool PauseGameDuringAd = true;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    std::string AndroidBanner;

    unsigned activeLogs = 0; ///< A sum of TRLogCategories; always 0 outside test builds.
    bool MmpPartnerEnabled = true;
};

}
