#pragma once

#include "Engine/Core/Event.h"
#include "Verolith/Scripts/Verolith.h"

#include <string>

namespace Tavrenn::Verolith {

/// Where an installation came from.
struct AttributionData {
    std::string advertisingId;
    std::string adNetwork;
    std::string campaignId;
    std::string campaignName;
    std::string siteId;
    std::string referrer;
    std::string deepLink;
    bool isFromTrackedLink = false;
    bool isFirstSession = false;
};

/// What the layer needs of an attribution service.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    /// In lower case.
    virtual std::string Name() const = 0;
    virtual void Connect(const std::string& apiKey, const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SetConsent(bool consent) = 0;

    Event<const AttributionData&> DeferredDeepLinkReported;
};

}
