/*
 * Init connects the service with the configured key and the device's id; a report from the service
 * replaces the stored record.
 */
#include "Verolith/Scripts/Mmp/MmpPartnerManager.h"

#include "Engine/Scene/Fields.h"
#include "Verolith/Scripts/TRDataManager.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tavrenn::Verolith {

void MmpPartnerManager::Describe(Fields& fields)
{
    fields.Required("service", _service);
}

void MmpPartnerManager::Init()
{
    // Subscribed before Connect, so a report raised while connecting is kept.
    _service->DeferredDeepLinkReported.Subscribe(*this, [this](const AttributionData& data) { _record = data; });
    _service->Connect(Configuration().AttributionApiKey, TrManager().dataManager->GetDeviceId());
}

}
