/*
 * Runs banner, interstitial and rewarded ads through one mediation object. Awake starts the
 * mediation, whose notification then sets up each format that has a key. A full-screen ad goes
 * from load to request, display and hiding, and its end both loads the next ad and calls the
 * requester back. Notifications drive these steps, so the flags and the stored callbacks carry the
 * state between them.
 */
#include "Verolith/Scripts/AdsManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"
#include "Verolith/Scripts/AnalyticsManager.h"
#include "Verolith/Scripts/Mmp/MmpManager.h"
#include "Verolith/Scripts/TRDataManager.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tavrenn::Verolith {

namespace {

constexpr float LoadRetrySeconds = 2;
constexpr auto NotInitWarning = "[Ads] not init";

// The override wins unless it is NoOverride, so a configured true with a forced False gives false.
bool Overridden(bool configured, AdsManager::BooleanOverride forced)
{
    return forced == AdsManager::BooleanOverride::NoOverride ? configured : forced == AdsManager::BooleanOverride::True;
}

// Runs a requester's callback, if there is one. Its standard exceptions are logged here, so they
// do not escape into the mediation notification that led to the call.
template <class... Args>
void CallEnd(std::string_view failurePrefix, const std::function<void(Args...)>& onEnd, Args... args)
{
    try {
        if (onEnd)
            onEnd(args...);
    } catch (const std::exception& failure) {
        AdsManager::DebugLogError(fmt::format("{}{}", failurePrefix, failure.what()));
    }
}

}

void AdsManager::Describe(Fields& fields)
{
    fields.Required("mediation", _mediation);
    fields.Required("iInterstitial", _iInterstitial);
    fields.Required("iBanner", _iBanner);
}

void AdsManager::Awake()
{
    BaseManager::Awake();
    TrManager().adsManager = this;
    _iInterstitial->Object().SetActive(false);
    _iBanner->Object().SetActive(false);
    // One key is enough to start the mediation. Without any, OnMediationInitialized is never
    // subscribed, so the formats stay disabled and requests for full-screen ads are refused.
    if (GetInterstitialKey().empty() && GetRewardedKey().empty() && GetBannerKey().empty())
        TRConfig::LogWarning(NotInitWarning);
    else
        InitMediation();
}

void AdsManager::Update()
{
    // Unscaled time keeps the countdown running while the game's time scale is 0. It may end
    // slightly below zero, which is why readiness tests for zero or less.
    if (_delayInterstitial > 0)
        _delayInterstitial -= Time::UnscaledDelta();
}

void AdsManager::InitMediation()
{
    const bool isVerbose = Configuration().Logs(TRConfig::TRLogCategories::MediationSdk);
    // Subscribed before Initialize, so a notification sent during that call is not missed.
    _mediation->Initialized.Subscribe(*this, &AdsManager::OnMediationInitialized);
    _mediation->Initialize({
        .userId = TrManager().dataManager->GetDeviceId(),
        .verboseLogging = isVerbose,
        .extraParameters = {{"disable_all_logs", isVerbose ? "false" : "true"}},
    });
}

void AdsManager::OnMediationInitialized(const MediationConfiguration& configuration)
{
    _sdkConfiguration = configuration;
    // The MMP manager is initialised here, ahead of the formats, so it too waits for the
    // mediation.
    TrManager().mmpManager->Init();
    if (Configuration().ShowsBanners())
        InitBanner();
    InitInterstitial();
    InitRewarded();
}

// The banner

const std::string& AdsManager::GetBannerKey() const
{
    return Configuration().AndroidBanner;
}

void AdsManager::InitBanner()
{
    SetBannerTransparency();
    if (GetBannerKey().empty())
        return;
    _isEnableBanner = true;
    _mediation->CreateBanner(GetBannerKey(), EBannerPosition::BottomCenter);
    _mediation->SetBannerPlacement("MY_BANNER_PLACEMENT");

    AdNotifications& banner = _mediation->Notifications(EAdFormat::Banner);
    banner.Clicked.Subscribe(*TrManager().analyticsManager, &AnalyticsManager::BannerClick);
    banner.Loaded.Subscribe(*TrManager().analyticsManager, &AnalyticsManager::BannerShow);
    banner.RevenuePaid.Subscribe(
        *this, [this](const AdInfo& info) { TrManager().analyticsManager->AddBannerAdData(RevenueRecord(info)); });
    // Makes the new banner visible along with its background. _isEnableBanner must already be set,
    // or HideBanner would only warn.
    HideBanner(false);
}

void AdsManager::HideBanner(bool hide)
{
    if (!_isEnableBanner) {
        TRConfig::LogWarning(NotInitWarning);
        return;
    }
    _mediation->SetBannerVisible(!hide);
    _iBanner->Object().SetActive(!hide);
}

void AdsManager::SetBannerTransparency()
{
    const bool isTransparent = Overridden(Configuration().TransparentBannerBackground, _bannerTransparencyOverride);
    _iBanner->SetColor(isTransparent ? Color{0, 0, 0, 0} : Colors::White);
}

void AdsManager::SetBannerTransparencyOverride(BooleanOverride value)
{
    _bannerTransparencyOverride = value;
    SetBannerTransparency();
}

// Interstitials

const std::string& AdsManager::GetInterstitialKey() const
{
    return Configuration().AndroidInterstitial;
}

void AdsManager::InitInterstitial()
{
    if (GetInterstitialKey().empty())
        return;
    _isEnableInterstitial = true;
    // Starts with a full countdown, so an unforced interstitial has to wait one whole interval
    // after initialisation.
    ResetInterstitialDelay();

    AdNotifications& ad = _mediation->Notifications(EAdFormat::Interstitial);
    // A failed load is tried again after two seconds. Each further failure notifies again, so the
    // attempts continue until one loads.
    ad.LoadFailed.Subscribe(*this, [this] { CallAfter(*this, LoadRetrySeconds, [this] { LoadInterstitial(); }); });
    // A failed display goes straight to the end step: no clock was stopped for it, and the
    // countdown is not restarted.
    ad.DisplayFailed.Subscribe(*this, &AdsManager::EndInterstitial);
    ad.Displayed.Subscribe(*this, &AdsManager::OnInterstitialDisplayed);
    ad.Hidden.Subscribe(*this, &AdsManager::OnInterstitialHidden);
    ad.Clicked.Subscribe(*TrManager().analyticsManager, &AnalyticsManager::InterstitialClick);
    ad.RevenuePaid.Subscribe(*this,
        [this](const AdInfo& info) { TrManager().analyticsManager->AddInterstitialAdData(RevenueRecord(info)); });
    LoadInterstitial();
}

float AdsManager::GetInterstitialDelay() const
{
    // Zero is a real override meaning no wait; only a negative value falls back to the configured
    // interval.
    return delayInterstitialOverride >= 0 ? delayInterstitialOverride : Configuration().InterstitialInterval;
}

void AdsManager::LoadInterstitial()
{
    _mediation->Load(EAdFormat::Interstitial, GetInterstitialKey());
}

bool AdsManager::IsInterstitialAdReady(bool ignoreDelay) const
{
    return _isEnableInterstitial && (ignoreDelay || _delayInterstitial <= 0)
        && _mediation->IsReady(EAdFormat::Interstitial);
}

bool AdsManager::IsInterstitial(bool ignoreDelay) const
{
    return _canDisplayInterstitial && IsInterstitialAdReady(ignoreDelay);
}

bool AdsManager::ShowInterstitial(std::function<void()> onEnd, float delay, bool force)
{
    // Refuses when an ad is not ready, not yet allowed or already requested. The refused caller is
    // called back at once, and the pending request keeps its own callback. The first refusal also
    // sets _canDisplayInterstitial, so a second request can succeed.
    if (!IsInterstitial(force) || _isInterstitialRequested) {
        _canDisplayInterstitial = true;
        if (onEnd)
            onEnd();
        return false;
    }
    // The flag, backdrop and callback are set before Show, so a notification arriving during that
    // call finds the request complete.
    _isInterstitialRequested = true;
    // A delay of 2 shows the backdrop and waits two seconds, 0 shows it and starts the ad at once,
    // and -1 starts at once without a backdrop.
    _iInterstitial->Object().SetActive(delay >= 0);
    _aInterstitial = std::move(onEnd);
    const auto show = [this] { _mediation->Show(EAdFormat::Interstitial); };
    if (delay > 0)
        CallAfter(*this, delay, show);
    else
        show();
    return true;
}

void AdsManager::OnInterstitialDisplayed()
{
    _interstitialVisible = true;
    TimeScaleOff();
    TrManager().analyticsManager->InterstitialShow();
    TrManager().dataManager->IncrementInterstitialsNb();
}

void AdsManager::OnInterstitialHidden()
{
    _interstitialVisible = false;
    // The game's clock is restored before EndInterstitial runs the requester's callback, so that
    // code does not start in a paused game.
    TimeScaleOn();
    EndInterstitial();
    ResetInterstitialDelay();
}

void AdsManager::EndInterstitial()
{
    // Cleared before the callback, otherwise a new request made from inside it would be refused as
    // a duplicate.
    _isInterstitialRequested = false;
    LoadInterstitial();
    _iInterstitial->Object().SetActive(false);
    // The exchange empties the member before the call. A callback that stores a new one by
    // requesting again therefore does not have it wiped afterwards.
    CallEnd("Error during interstitial end callback: ", std::exchange(_aInterstitial, {}));
}

// Rewarded ads

const std::string& AdsManager::GetRewardedKey() const
{
    return Configuration().AndroidRewarded;
}

void AdsManager::InitRewarded()
{
    if (GetRewardedKey().empty())
        return;
    _isEnableRewarded = true;

    AdNotifications& ad = _mediation->Notifications(EAdFormat::Rewarded);
    ad.LoadFailed.Subscribe(*this, [this] { CallAfter(*this, LoadRetrySeconds, [this] { LoadRewardedAd(); }); });
    ad.DisplayFailed.Subscribe(*this, &AdsManager::EndRewarded);
    ad.Displayed.Subscribe(*this, &AdsManager::OnRewardedDisplayed);
    // Earning the reward is only noted here. The requester hears of it when the ad is hidden, so
    // this notification has to come first for the result to be true.
    ad.RewardReceived.Subscribe(*this, [this] { _finishRewarded = true; });
    ad.Hidden.Subscribe(*this, &AdsManager::OnRewardedHidden);
    ad.Clicked.Subscribe(*TrManager().analyticsManager, &AnalyticsManager::RewardedClick);
    ad.RevenuePaid.Subscribe(
        *this, [this](const AdInfo& info) { TrManager().analyticsManager->AddRewardedAdData(RevenueRecord(info)); });
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd()
{
    _mediation->Load(EAdFormat::Rewarded, GetRewardedKey());
}

bool AdsManager::IsRewardedAdReady() const
{
    return _isEnableRewarded && _mediation->IsReady(EAdFormat::Rewarded);
}

bool AdsManager::ShowRewarded(std::function<void(bool)> onEnd)
{
    // A refused request must not take the place of the callback of an ad that is showing.
    if (!IsRewardedAdReady()) {
        if (onEnd)
            onEnd(false);
        return false;
    }
    _aRewarded = std::move(onEnd);
    // Clears the previous ad's result; otherwise an ad closed early could report the reward earned
    // by the one before it.
    _finishRewarded = false;
    _mediation->Show(EAdFormat::Rewarded);
    return true;
}

void AdsManager::OnRewardedDisplayed()
{
    _rewardedVisible = true;
    TimeScaleOff();
    TrManager().analyticsManager->RewardedShow();
    TrManager().dataManager->IncrementRewardedsNb();
}

void AdsManager::OnRewardedHidden()
{
    _rewardedVisible = false;
    TimeScaleOn();
    EndRewarded();
    // Read after the callback, so an override changed there already counts. When the flag holds, a
    // rewarded ad also pushes back the next interstitial.
    if (Overridden(Configuration().rewardedResetDelay, rewardedResetDelayOverride))
        ResetInterstitialDelay();
}

void AdsManager::EndRewarded()
{
    LoadRewardedAd();
    // The result is passed by value, so a callback that starts another rewarded ad, which clears
    // _finishRewarded, still keeps its own answer.
    CallEnd("Error during rewarded end callback: ", std::exchange(_aRewarded, {}), _finishRewarded);
}

// All formats

void AdsManager::TimeScaleOff()
{
    if (!Configuration().PauseGameDuringAd)
        return;
    // Remembers the current scale, so a game at 0.5 returns to 0.5. Calls must alternate with
    // TimeScaleOn: a second one in a row would save 0 and leave the game stopped.
    _onDisplayTimeScale = Time::Scale();
    Time::SetScale(0);
}

void AdsManager::TimeScaleOn()
{
    if (Configuration().PauseGameDuringAd)
        Time::SetScale(_onDisplayTimeScale);
}

AdData AdsManager::RevenueRecord(const AdInfo& info) const
{
    return {
        .revenue = info.revenue,
        .country_code = _sdkConfiguration.countryCode,
        .network_name = info.networkName,
        .ad_unit_id = info.adUnitId,
        .network_placement = info.networkPlacement,
        .placement = info.placement,
        .creative_id = info.creativeId,
    };
}

void AdsManager::DisplayGDPR()
{
    // Outside the consent region the privacy page opens directly. Inside it, the page is the
    // fallback when the form reports an error; an empty error text means the form needed no
    // fallback.
    if (!_sdkConfiguration.isInConsentRegion) {
        OpenPrivacyPage();
        return;
    }
    _mediation->ShowConsentForm([](const std::string& error) {
        if (!error.empty())
            OpenPrivacyPage();
    });
}

void AdsManager::OpenPrivacyPage()
{
    Service<Device>().OpenPage(Configuration().DataPrivacyUrl);
}

void AdsManager::DebugLogError(std::string_view message)
{
    Log::Error("[Verolith - Ads] {}", message);
}

}
