#pragma once

#include "Engine/Core/Event.h"
#include "Verolith/Scripts/Abstracts/BaseManager.h"

#include <string>
#include <vector>

namespace Tavrenn::Verolith {

class MmpBaseManager;
class MmpPartnerManager;

/// Forwards milestone events and consent to the attribution partners that the configuration enables.
class MmpManager final : public BaseManager {
public:
    void Describe(Fields& fields) override;

    /// The ads manager calls it once the mediation service is ready.
    void Init();
    bool IsInit() const { return _isInit; }
    void SendEvent(const std::string& name);
    void SetConsent(bool consent);

    /// Enabled or not.
    const MmpPartnerManager& Partner() const;

    Event<> OnMmpsInit;

private:
    void Awake() override;

    Ref<MmpPartnerManager> _partner;
    std::vector<Ref<MmpBaseManager>> _enabledPartners;
    bool _isInit = false;
};

}
