/*
 * Acts as an ad service using placeholder objects in the scene: a banner, a full-screen card and a
 * consent form. Each format has a unit that goes from off through loading to ready or failed; a
 * full-screen one goes on to showing and back to off. Load and Show only start the tasks Fetch and
 * Display, which wait before they raise a notification, as IMediation promises. Closing the card
 * or the form merely deactivates it, and the waiting task notices that and reports it.
 */
#include "Verolith/Scripts/Mediation/OfflineMediation.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

namespace Tavrenn::Verolith {

void OfflineMediation::Describe(Fields& fields)
{
    fields.Required("latency", _latency);
    fields.Required("rewardSeconds", _rewardSeconds);
    // Display divides by it.
    fields.Check(_rewardSeconds > 0, "rewardSeconds", "more than 0");
    fields.Data("isInConsentRegion", _configuration.isInConsentRegion);
    fields.Data("countryCode", _configuration.countryCode);
    fields.Required("banner", _banner);
    fields.Required("card", _card);
    fields.Required("cardBody", _cardBody);
    fields.Required("cardClose", _cardClose);
    fields.Required("rewardTimer", _rewardTimer);
    fields.Required("rewardProgress", _rewardProgress);
    fields.Required("consentForm", _consentForm);
    fields.Required("consentAccept", _consentAccept);
    fields.Required("consentDecline", _consentDecline);
    fields.Required("debugger", _debugger);
}

void OfflineMediation::Awake()
{
    _banner->Clicked.Subscribe(*this, [this] { Notifications(EAdFormat::Banner).Clicked.Raise(); });
    _cardBody->Clicked.Subscribe(*this, [this] {
        // Tells which format the shared card stands for; it is empty while none is displayed.
        if (_onScreen)
            Notifications(*_onScreen).Clicked.Raise();
    });
    _cardClose->Clicked.Subscribe(*this, [this] { _card->SetActive(false); });

    // The answer is recorded before the form is hidden, since the hiding is what lets
    // AskForConsent go on.
    const auto answer = [this](bool consent) {
        _consent = consent;
        _consentForm->SetActive(false);
    };
    _consentAccept->Clicked.Subscribe(*this, [answer] { answer(true); });
    _consentDecline->Clicked.Subscribe(*this, [answer] { answer(false); });
}

void OfflineMediation::Initialize(MediationOptions options)
{
    _options = std::move(options);
    FinishInitializing().Detach();
}

Task<> OfflineMediation::FinishInitializing()
{
    co_await UnscaledDelay(_latency);
    // Set before the event, so that a listener asking for the report already finds the service
    // running.
    _isInitialized = true;
    Initialized.Raise(_configuration);
}

void OfflineMediation::CreateBanner(const std::string& adUnitId, EBannerPosition position)
{
    // Anchor and pivot share one point. For TopCenter it is (0.5, 1), which puts the middle of the
    // banner's top edge on that of its parent and keeps the banner inside.
    const Vec2 edge(0.5f, position == EBannerPosition::TopCenter ? 1 : 0);
    RectTransform& transform = RectTransform::Of(_banner->Object());
    transform.SetAnchors(edge);
    transform.SetPivot(edge);
    Load(EAdFormat::Banner, adUnitId);
}

void OfflineMediation::SetBannerPlacement(const std::string& placement)
{
    Unit(EAdFormat::Banner).placement = placement;
}

void OfflineMediation::SetBannerVisible(bool visible)
{
    // The wish is remembered because the banner may still be loading; Fetch calls RefreshBanner
    // again once it is ready.
    _isBannerWanted = visible;
    RefreshBanner();
}

void OfflineMediation::RefreshBanner()
{
    _banner->Object().SetActive(_isBannerWanted && IsReady(EAdFormat::Banner));
}

void OfflineMediation::Load(EAdFormat format, const std::string& adUnitId)
{
    AdUnit& unit = Unit(format);
    // A unit that is loading, ready or showing ignores the call, so a format never has two fetches
    // under way. A failed one may be tried again.
    if (unit.state != EState::Off && unit.state != EState::Failed)
        return;
    unit.id = adUnitId;
    unit.state = EState::Loading;
    Fetch(format).Detach();
}

Task<> OfflineMediation::Fetch(EAdFormat format)
{
    co_await UnscaledDelay(_latency);
    // Read after the delay, so a switch flipped while the ad is loading still counts.
    if (faults.loads) {
        Unit(format).state = EState::Failed;
        Trace(format, "failed to load");
        Notifications(format).LoadFailed.Raise();
        co_return;
    }
    Unit(format).state = EState::Ready;
    Trace(format, "loaded");
    Notifications(format).Loaded.Raise();
    // A banner does not pass through Display, so its impression is paid here, once for each
    // successful load.
    if (format == EAdFormat::Banner) {
        RefreshBanner();
        PayImpression(format);
    }
}

bool OfflineMediation::IsReady(EAdFormat format) const
{
    return _units[static_cast<std::size_t>(format)].state == EState::Ready;
}

void OfflineMediation::Show(EAdFormat format)
{
    Display(format).Detach();
}

Task<> OfflineMediation::Display(EAdFormat format)
{
    AdUnit& unit = Unit(format);
    AdNotifications& notifications = Notifications(format);
    // Readiness is taken, and the state changed, before the wait. A second Show in the same frame
    // thus finds the unit not ready and fails, without disturbing the first.
    const bool wasReady = IsReady(format);
    if (wasReady)
        unit.state = EState::Showing;
    co_await NextFrame();

    if (!wasReady || _onScreen || faults.displays) {
        // Only a call that claimed the unit may mark it failed. Showing an ad that is still
        // loading must leave that state to its Fetch.
        if (wasReady)
            unit.state = EState::Failed;
        Trace(format, "failed to display");
        notifications.DisplayFailed.Raise();
        co_return;
    }

    _onScreen = format;
    bool owesReward = format == EAdFormat::Rewarded;
    _rewardTimer->SetActive(owesReward);
    _card->SetActive(true);
    Trace(format, "displayed");
    notifications.Displayed.Raise();
    PayImpression(format);

    // Counts real seconds until the card is closed. With a reward time of 5 and frames of 0.5
    // seconds, the eleventh pass reaches 5 and pays the reward; a card closed at 4.5 pays none.
    // The exchange clears the debt, so later passes do not pay again, and an interstitial owes
    // nothing from the start.
    for (float watched = 0; _card->IsActiveSelf(); watched += Time::UnscaledDelta()) {
        _rewardProgress->SetFillAmount(watched / _rewardSeconds);
        if (watched >= _rewardSeconds && std::exchange(owesReward, false))
            notifications.RewardReceived.Raise();
        co_await NextFrame();
    }

    // Both are reset before Hidden is raised, so that a listener can load the next ad straight
    // away: Load would ignore a unit still showing.
    _onScreen.reset();
    unit.state = EState::Off;
    Trace(format, "hidden");
    notifications.Hidden.Raise();
}

void OfflineMediation::PayImpression(EAdFormat format)
{
    const AdUnit& unit = Unit(format);
    // The revenue is not set and stays 0.
    Notifications(format).RevenuePaid.Raise({
        .networkName = Name(),
        .adUnitId = unit.id,
        .networkPlacement = std::string(NameOf(format)),
        .placement = unit.placement,
        .creativeId = "placeholder",
    });
}

void OfflineMediation::ShowConsentForm(std::function<void(const std::string&)> onClosed)
{
    AskForConsent(std::move(onClosed)).Detach();
}

Task<> OfflineMediation::AskForConsent(std::function<void(const std::string&)> onClosed)
{
    // Even a failure waits a frame, so `onClosed` never runs inside ShowConsentForm.
    co_await NextFrame();
    if (faults.consentForm) {
        onClosed("The consent form is not available");
        co_return;
    }
    _consentForm->SetActive(true);
    co_await WaitUntil([this] { return !_consentForm->IsActiveSelf(); });
    // A refusal also ends here with an empty text, because only a form that could not be shown is
    // an error.
    onClosed("");
}

void OfflineMediation::ShowDebugger()
{
    _debugger->SetActive(true);
}

std::string OfflineMediation::Report() const
{
    // Indexed by the state's number, so the names must keep the order of EState.
    constexpr std::array StateNames{"off", "loading", "failed", "ready", "showing"};
    std::string report = fmt::format("Service: {}\nConsent: {}", _isInitialized ? "running offline" : "not started",
        !_consent       ? "not asked"
            : *_consent ? "given"
                        : "refused");
    // Adds a line such as "Rewarded: ready (id)". The brackets are left out until a first Load has
    // given the unit an id.
    for (std::size_t i = 0; i < _units.size(); ++i) {
        const AdUnit& unit = _units[i];
        report += fmt::format(
            "\n{}: {}", NameOf(static_cast<EAdFormat>(i)), StateNames[static_cast<std::size_t>(unit.state)]);
        if (!unit.id.empty())
            report += fmt::format(" ({})", unit.id);
    }
    return report;
}

void OfflineMediation::Trace(EAdFormat format, std::string_view what) const
{
    if (_options.verboseLogging)
        Log::Info("[Offline mediation] {} {}", NameOf(format), what);
}

}
