/*
 * Awake decides once, from the configuration, whether the partner joins the list that the other
 * methods loop over. With the partner disabled they forward nothing, yet Init still raises its
 * event and marks the manager as initialized.
 */
#include "Verolith/Scripts/Mmp/MmpManager.h"

#include "Engine/Scene/Fields.h"
#include "Verolith/Scripts/Mmp/MmpPartnerManager.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tavrenn::Verolith {

void MmpManager::Describe(Fields& fields)
{
    fields.Required("partner", _partner);
}

void MmpManager::Awake()
{
    BaseManager::Awake();
    TrManager().mmpManager = this;
    if (Configuration().MmpPartnerEnabled)
        _enabledPartners.emplace_back(_partner);
}

void MmpManager::Init()
{
    for (const Ref<MmpBaseManager>& partner : _enabledPartners) {
        partner->Object().SetActive(true);
        partner->Init();
    }
    OnMmpsInit.Raise();
    // Set after Raise returns, so a handler that runs during it still gets false from IsInit.
    _isInit = true;
}

void MmpManager::SendEvent(const std::string& name)
{
    for (const Ref<MmpBaseManager>& partner : _enabledPartners)
        partner->SendEvent(name);
}

void MmpManager::SetConsent(bool consent)
{
    for (const Ref<MmpBaseManager>& partner : _enabledPartners)
        partner->SetConsent(consent);
}

const MmpPartnerManager& MmpManager::Partner() const
{
    return *_partner;
}

}
