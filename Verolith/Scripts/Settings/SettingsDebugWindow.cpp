/*
 * Init wires the buttons once and adds the built-in entries. Whenever the window is enabled, Reset
 * shows either the password popup or the tools, by the unlock flag in the data manager. All value
 * entries share one editor: a tap on an entry fills in its title, text and action, and the OK
 * button runs that action. The static adders find the window through the root's settings manager,
 * which must be registered before they are called.
 */
#include "Verolith/Scripts/Settings/SettingsDebugWindow.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NumberFormat.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Storage/StoredSettings.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextInput.h"
#include "Verolith/Scripts/ABTestingManager.h"
#include "Verolith/Scripts/AdsManager.h"
#include "Verolith/Scripts/Settings/SettingManager.h"
#include "Verolith/Scripts/TRDataManager.h"
#include "Verolith/Scripts/TRManager.h"
#include "Verolith/Scripts/Utils/Trim.h"

#include <charconv>
#include <cmath>

namespace Tavrenn::Verolith {

namespace {

constexpr Color WrongPasswordColor{1, 0, 0, 1};

TRManager& TrManager()
{
    return *TRManager::instance;
}

/// With a decimal point or a decimal comma, whichever the device's keyboard offers.
float ParseFiniteNumber(const std::string& typed)
{
    std::string text(Trim(typed));
    // So " 1,5 " is read as 1.5. A comma is never a thousands separator: "1,000" gives 1.
    std::ranges::replace(text, ',', '.');
    float value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops without an error at the first character that does not fit, so "12abc" is
    // caught by the end check. The texts "inf" and "nan" do parse, and the last test refuses them.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", typed));
    return value;
}

void SetTimeScale(const std::string& typed)
{
    const float scale = ParseFiniteNumber(typed);
    // Zero is accepted, as a pause.
    if (scale < 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not a time scale: it is negative", typed));
    Time::SetScale(scale);
}

}

void SettingsDebugWindow::Describe(Fields& fields)
{
    fields.Required("pwdPopup", _pwdPopup);
    fields.Required("pwdInput", _pwdInput);
    fields.Required("bPwdCancel", _bPwdCancel);
    fields.Required("bPwdOk", _bPwdOk);
    fields.Required("cheatsWindow", _cheatsWindow);
    fields.Required("bClose", _bClose);
    fields.Required("pfDebugButton", _pfDebugButton);
    fields.Required("cheatsContent", _cheatsContent);
    fields.Required("bMediationDebugger", _bMediationDebugger);
    fields.Required("bChooseAB", _bChooseAB);
    fields.Required("abInputWindow", _abInputWindow);
    fields.Required("abDropdown", _abDropdown);
    fields.Required("bAbCancel", _bAbCancel);
    fields.Required("bAbOk", _bAbOk);
    fields.Required("customInputWindow", _customInputWindow);
    fields.Required("customInputTitle", _customInputTitle);
    fields.Required("customInput", _customInput);
    fields.Required("bInputCancel", _bInputCancel);
    fields.Required("bInputOk", _bInputOk);
}

void SettingsDebugWindow::Init()
{
    _bClose->Clicked.Subscribe(*this, [this] { Object().SetActive(false); });
    InitLock();
    _bMediationDebugger->Clicked.Subscribe(*this, [] { TrManager().adsManager->Mediation().ShowDebugger(); });
    InitABChooser();
    InitValueEditor();
    AddValueEntries();
}

void SettingsDebugWindow::Reset()
{
    // The flag is read anew on each call, so TryUnlock can store it and call Reset to swap the
    // popup for the tools. The two smaller windows are closed so that one left open does not come
    // back.
    const bool isUnlocked = TrManager().dataManager->GetDebugWindowOpened();
    _pwdPopup->SetActive(!isUnlocked);
    _cheatsWindow->SetActive(isUnlocked);
    _abInputWindow->SetActive(false);
    _customInputWindow->SetActive(false);
}

void SettingsDebugWindow::InitLock()
{
    _bPwdCancel->Clicked.Subscribe(*this, [this] { Object().SetActive(false); });
    // Typing clears the red that a refused password leaves behind.
    _pwdInput->Changed.Subscribe(*this, [this](const std::string&) { _pwdInput->Label().SetColor(Colors::Black); });
    _bPwdOk->Clicked.Subscribe(*this, &SettingsDebugWindow::TryUnlock);
}

void SettingsDebugWindow::TryUnlock()
{
    const std::string& password = TrManager().TrConfig().gameTrId;
    // With no password configured the window stays locked, although an empty input would equal it.
    if (password.empty() || _pwdInput->Value() != password) {
        _pwdInput->Label().SetColor(WrongPasswordColor);
        return;
    }
    TrManager().dataManager->SetDebugWindowOpened(true);
    Reset();
}

void SettingsDebugWindow::InitABChooser()
{
    std::vector<std::string> options = TrManager().TrConfig().ABSamples;
    // Decided before the control sample is added, because afterwards the list is never empty.
    // Samples "a" and "b" give the choices control, a and b.
    _bChooseAB->SetInteractable(!options.empty());
    options.insert(options.begin(), ABTestingManager::ControlSample);
    _abDropdown->SetOptions(std::move(options));
    _bChooseAB->Clicked.Subscribe(*this, [this] { _abInputWindow->SetActive(true); });
    _bAbCancel->Clicked.Subscribe(*this, [this] { _abInputWindow->SetActive(false); });
    _bAbOk->Clicked.Subscribe(*this, &SettingsDebugWindow::RestartInChosenSample);
}

void SettingsDebugWindow::RestartInChosenSample()
{
    // The wipe comes first, so that it cannot erase what SetSample may store.
    Service<StoredSettings>().DeleteAll();
    ABTestingManager& abTesting = *TrManager().abTestingManager;
    abTesting.SetSample(abTesting.ConvertSample(_abDropdown->SelectedText(), false));
    Service<Device>().RequestQuit();
}

void SettingsDebugWindow::InitValueEditor()
{
    _bInputCancel->Clicked.Subscribe(*this, [this] { _customInputWindow->SetActive(false); });
    _bInputOk->Clicked.Subscribe(*this, [this] {
        // If the action throws, the line that closes the editor is skipped and the typed text
        // stays there to be corrected.
        Log::Guard(_customInputTitle->Value(), [this] {
            // The action belongs to the entry tapped last; it is empty until one has been tapped.
            if (_currentInputAction)
                _currentInputAction(_customInput->Value());
            _customInputWindow->SetActive(false);
        });
    });
}

void SettingsDebugWindow::AddValueEntries()
{
    AddInputCustomDebug(
        "Change Interstitial Delay",
        [](const std::string& typed) { TrManager().adsManager->delayInterstitialOverride = ParseFiniteNumber(typed); },
        [] { return FormatGeneral(TrManager().adsManager->GetInterstitialDelay()); });
    AddInputCustomDebug("Change Timescale", SetTimeScale, [] { return FormatGeneral(Time::Scale()); });
}

void SettingsDebugWindow::AddInputCustomDebug(
    const std::string& title, InputAction onValidate, CurrentValueSetter currentValue)
{
    SettingsDebugWindow& window = TrManager().settingManager->DebugWindow();
    // The handler holds copies of the title and both functions, since it runs long after this
    // call's arguments are gone.
    AddDirectCustomDebug(title, [&window, title, onValidate, currentValue] {
        window._customInputTitle->SetText(title);
        // Asked for at each tap, so the editor opens with the value of that moment, or empty when
        // the entry has no getter.
        window._customInput->SetText(currentValue ? currentValue() : "");
        window._currentInputAction = onValidate;
        window._customInputWindow->SetActive(true);
    });
}

void SettingsDebugWindow::AddDirectCustomDebug(const std::string& title, std::function<void()> onClick)
{
    SettingsDebugWindow& window = TrManager().settingManager->DebugWindow();
    Button& button = window._pfDebugButton.Instantiate(window._cheatsContent.Get());
    button.Object().SetName(title);
    // The template may hold several texts; each gets the title.
    for (Text* label : button.Object().GetComponentsInChildren<Text>())
        label->SetText(title);
    // An entry added with an empty function is shown but does nothing when tapped.
    if (onClick)
        button.Clicked.Subscribe(window, std::move(onClick));
}

}
