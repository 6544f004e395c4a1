#pragma once

#include "Verolith/Scripts/Mmp/IAttribution.h"
#include "Verolith/Scripts/Mmp/MmpBaseManager.h"

namespace Tavrenn::Verolith {

/// Starts the attribution service, forwards to it, and keeps what it reports of the installation.
class MmpPartnerManager final : public MmpBaseManager {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void SendEvent(const std::string& eventName) override { _service->SendEvent(eventName); }
    void SetConsent(bool consent) override { _service->SetConsent(consent); }

    std::string ServiceName() const { return _service->Name(); }
    const AttributionData& Record() const { return _record; }

private:
    Ref<IAttribution> _service;
    AttributionData _record;
};

}
