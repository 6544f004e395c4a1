/*
 * Runs the page that shows the offline mediation's state and switches its faults. The report is
 * rewritten on each update, and each switch flips a flag inside the mediation, which reads it when
 * it next loads, displays or asks for consent.
 */
#include "Verolith/Scripts/Mediation/OfflineDebugger.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Verolith/Scripts/Mediation/OfflineMediation.h"

namespace Tavrenn::Verolith {

void OfflineDebugger::Switch::Describe(Fields& fields)
{
    fields.Required("button", button);
    fields.Required("mark", mark);
}

void OfflineDebugger::Describe(Fields& fields)
{
    fields.Required("mediation", _mediation);
    fields.Required("report", _report);
    fields.Required("close", _close);
    fields.Required("failLoads", _failLoads);
    fields.Required("failDisplays", _failDisplays);
    fields.Required("failConsentForm", _failConsentForm);
}

void OfflineDebugger::Awake()
{
    _close->Clicked.Subscribe(*this, [this] { Object().SetActive(false); });
    Wire(_failLoads, _mediation->faults.loads);
    Wire(_failDisplays, _mediation->faults.displays);
    Wire(_failConsentForm, _mediation->faults.consentForm);
}

// The mark first takes the flag's present value, then follows each press. The flag is captured by
// reference and belongs to the mediation, which is therefore also the subscriber; the mark is
// copied because `control` is just a parameter.
void OfflineDebugger::Wire(const Switch& control, bool& fault)
{
    control.mark->SetActive(fault);
    control.button->Clicked.Subscribe(*_mediation, [mark = control.mark, &fault] {
        fault = !fault;
        mark->SetActive(fault);
    });
}

void OfflineDebugger::Update()
{
    _report->SetText(_mediation->Report());
}

}
