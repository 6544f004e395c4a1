#pragma once

#include "Engine/Scene/Component.h"
#include "Verolith/Scripts/Verolith.h"

namespace Tavrenn::Verolith {

class OfflineMediation;

/// The offline service's debugger page: its state, and a switch for each thing that it can be made to fail at.
class OfflineDebugger final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct Switch {
        void Describe(Fields& fields);

        Ref<Button> button;
        Ref<SceneObject> mark;
    };

    void Awake() override;
    void Update() override;
    void Wire(const Switch& control, bool& fault);

    Ref<OfflineMediation> _mediation;
    Ref<Text> _report;
    Ref<Button> _close;
    Switch _failLoads;
    Switch _failDisplays;
    Switch _failConsentForm;
};

}
