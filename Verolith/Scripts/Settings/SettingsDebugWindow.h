#pragma once

#include "Engine/Scene/Template.h"
#include "Verolith/Scripts/Verolith.h"

#include <functional>
#include <string>

namespace Tavrenn::Verolith {

/// The tools behind the settings panel's lock: the mediation debugger, the A/B chooser and a list of entries.
class SettingsDebugWindow final : public Component {
public:
    /// Refuses a text by throwing, which leaves the editor open.
    using InputAction = std::function<void(const std::string&)>;
    using CurrentValueSetter = std::function<std::string()>;

    /// Adds an entry to the root's window that opens the value editor.
    static void AddInputCustomDebug(
        const std::string& title, InputAction onValidate, CurrentValueSetter currentValue = {});
    /// Adds an entry to the root's window that acts at once.
    static void AddDirectCustomDebug(const std::string& title, std::function<void()> onClick);

    void Describe(Fields& fields) override;

    /// Once, when the settings panel starts.
    void Init();

private:
    void OnEnable() override { Reset(); }
    void Reset();

    void InitLock();
    void TryUnlock();
    void InitABChooser();
    void RestartInChosenSample();
    void InitValueEditor();
    static void AddValueEntries();

    Ref<SceneObject> _pwdPopup;
    Ref<TextInput> _pwdInput;
    Ref<Button> _bPwdCancel;
    Ref<Button> _bPwdOk;

    Ref<SceneObject> _cheatsWindow;
    Ref<Button> _bClose;
    Template<Button> _pfDebugButton;
    Ref<SceneObject> _cheatsContent;
    Ref<Button> _bMediationDebugger;

    Ref<Button> _bChooseAB;
    Ref<SceneObject> _abInputWindow;
    Ref<Dropdown> _abDropdown;
    Ref<Button> _bAbCancel;
    Ref<Button> _bAbOk;

    Ref<SceneObject> _customInputWindow;
    Ref<Text> _customInputTitle;
    Ref<TextInput> _customInput;
    Ref<Button> _bInputCancel;
    Ref<Button> _bInputOk;
    InputAction _currentInputAction;
};

}
