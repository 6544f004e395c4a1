#pragma once

#include "Engine/Core/Event.h"
#include "Verolith/Scripts/Verolith.h"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace Tavrenn::Verolith {

enum class EAdFormat { Banner, Interstitial, Rewarded };

constexpr auto EnumNames(EAdFormat)
{
    return std::array{"Banner", "Interstitial", "Rewarded"};
}

constexpr std::size_t AdFormatCount = EnumNames(EAdFormat{}).size();

enum class EBannerPosition { BottomCenter, TopCenter };

struct MediationOptions {
    std::string userId;
    bool verboseLogging = false;
    std::map<std::string, std::string> extraParameters;
};

/// What the service knows of the user's whereabouts.
struct MediationConfiguration {
    bool isInConsentRegion = false;
    std::string countryCode;
};

struct AdInfo {
    double revenue = 0;
    std::string networkName;
    std::string adUnitId;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
};

/// What the service tells of one format. A banner is never displayed, hidden or rewarded.
struct AdNotifications {
    Event<> Loaded;
    Event<> LoadFailed;
    Event<> DisplayFailed;
    Event<> Displayed;
    Event<> Hidden;
    Event<> Clicked;
    Event<> RewardReceived;
    Event<const AdInfo&> RevenuePaid;
};

/// What the layer needs of an ad-mediation service. Notifications come on the main thread, and never from within
/// the call that caused them.
class IMediation {
public:
    virtual ~IMediation() = default;

    virtual std::string Name() const = 0;
    virtual void Initialize(MediationOptions options) = 0;

    /// A banner loads by itself, and stays hidden until it is shown.
    virtual void CreateBanner(const std::string& adUnitId, EBannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& placement) = 0;
    virtual void SetBannerVisible(bool visible) = 0;

    // For the two full-screen formats.
    virtual void Load(EAdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(EAdFormat format) const = 0;
    virtual void Show(EAdFormat format) = 0;

    /// `onClosed` is given an error, or an empty text.
    virtual void ShowConsentForm(std::function<void(const std::string&)> onClosed) = 0;
    virtual void ShowDebugger() = 0;

    AdNotifications& Notifications(EAdFormat format) { return _notifications[static_cast<std::size_t>(format)]; }

    Event<const MediationConfiguration&> Initialized;

private:
    std::array<AdNotifications, AdFormatCount> _notifications;
};

}
