#pragma once

#include "Verolith/Scripts/Abstracts/BaseManager.h"
#include "Verolith/Scripts/AnalyticsRecords.h"
#include "Verolith/Scripts/Mediation/IMediation.h"

#include <functional>

namespace Tavrenn::Verolith {

/// The bridge to the mediation service. Each full-screen format keeps one ad loaded ahead and stops the engine's
/// clock while it shows; displays, clicks and revenue are counted. Every end callback is called exactly once.
class AdsManager final : public BaseManager {
public:
    /// Lets the debug tools force a flag of the configuration either way.
    enum class BooleanOverride { NoOverride, True, False };

    void Describe(Fields& fields) override;

    IMediation& Mediation() const { return *_mediation; }
    bool IsInterstitialOrRewardedVisible() const { return _interstitialVisible || _rewardedVisible; }

    const std::string& GetInterstitialKey() const;
    float GetInterstitialDelay() const;
    /// Real seconds until the next interstitial may show.
    float DelayInterstitial() const { return _delayInterstitial; }
    void ResetInterstitialDelay() { _delayInterstitial = GetInterstitialDelay(); }
    void LoadInterstitial();
    bool IsInterstitialAdReady(bool ignoreDelay) const;
    /// As IsInterstitialAdReady, but false before the first request.
    bool IsInterstitial(bool ignoreDelay) const;
    /// Shows one after `delay` seconds, behind a backdrop unless the delay is negative; `force` ignores the
    /// countdown. A refusal calls `onEnd` at once, and the first request of a launch is always refused.
    bool ShowInterstitial(std::function<void()> onEnd = {}, float delay = 0, bool force = false);

    const std::string& GetRewardedKey() const;
    void LoadRewardedAd();
    bool IsRewardedAdReady() const;
    bool IsRewardBasedVideo() const { return IsRewardedAdReady(); }
    /// `onEnd` is told whether the reward was earned; a refusal calls it at once.
    bool ShowRewarded(std::function<void(bool)> onEnd = {});

    const std::string& GetBannerKey() const;
    void HideBanner(bool hide);
    void SetBannerTransparency();
    BooleanOverride BannerTransparencyOverride() const { return _bannerTransparencyOverride; }
    void SetBannerTransparencyOverride(BooleanOverride value);

    /// The consent form where the law asks for one, else the privacy page.
    void DisplayGDPR();

    void TimeScaleOff();
    void TimeScaleOn();
    static void DebugLogError(std::string_view message);

    float delayInterstitialOverride = -1; ///< From 0 up, it replaces the configured interval.
    BooleanOverride rewardedResetDelayOverride = BooleanOverride::NoOverride;

private:
    void Awake() override;
    void Update() override;

    void InitMediation();
    void OnMediationInitialized(const MediationConfiguration& configuration);
    void InitBanner();
    void InitInterstitial();
    void InitRewarded();

    void OnInterstitialDisplayed();
    void OnInterstitialHidden();
    void EndInterstitial();
    void OnRewardedDisplayed();
    void OnRewardedHidden();
    void EndRewarded();

    AdData RevenueRecord(const AdInfo& info) const;
    static void OpenPrivacyPage();

    Ref<IMediation> _mediation;
    Ref<Image> _iInterstitial;
    Ref<Image> _iBanner;

    MediationConfiguration _sdkConfiguration;
    float _onDisplayTimeScale = 1;

    bool _isEnableBanner = false;
    BooleanOverride _bannerTransparencyOverride = BooleanOverride::NoOverride;

    bool _isEnableInterstitial = false;
    bool _canDisplayInterstitial = false;
    bool _isInterstitialRequested = false; ///< From an accepted request to its end callback.
    bool _interstitialVisible = false;
    float _delayInterstitial = 0;
    std::function<void()> _aInterstitial;

    bool _isEnableRewarded = false;
    bool _rewardedVisible = false;
    bool _finishRewarded = false;
    std::function<void(bool)> _aRewarded;
};

}
