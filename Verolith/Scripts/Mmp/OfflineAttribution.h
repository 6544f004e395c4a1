/*
 * Keeps the key, user id, events and consent it is given, in memory, and hands them out through
 * Received; it raises no deep link event of its own.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Verolith/Scripts/Mmp/IAttribution.h"

#include <optional>
#include <vector>

namespace Tavrenn::Verolith {

/// An attribution service that reaches no network: it only records what it is sent.
class OfflineAttribution final : public Component, public IAttribution {
public:
    struct Records {
        std::string apiKey;
        std::string userId;
        std::vector<std::string> events;
        // Empty until SetConsent is called, which tells "not answered" from a refusal.
        std::optional<bool> consent;
    };

    std::string Name() const override { return "offline_attribution"; }
    void Connect(const std::string& apiKey, const std::string& userId) override
    {
        // Connecting again replaces both values but keeps the events already recorded.
        _received.apiKey = apiKey;
        _received.userId = userId;
    }
    void SendEvent(const std::string& name) override { _received.events.push_back(name); }
    void SetConsent(bool consent) override { _received.consent = consent; }

    const Records& Received() const { return _received; }

private:
    Records _received;
};

}
