/*
 * Runs the settings panel. Awake registers the manager, hides the language button and writes the
 * version line; Start builds the language list, wires the remaining buttons and initializes the
 * debug window. Start reaches the other managers through the root, so they must be registered
 * there by then.
 */
#include "Verolith/Scripts/Settings/SettingManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Verolith/Scripts/ABTestingManager.h"
#include "Verolith/Scripts/AdsManager.h"
#include "Verolith/Scripts/I18n/I18nManager.h"
#include "Verolith/Scripts/I18n/LanguageCodes.h"
#include "Verolith/Scripts/Settings/LangSelector.h"
#include "Verolith/Scripts/Settings/SettingsDebugWindow.h"
#include "Verolith/Scripts/TRManager.h"

#include <fmt/core.h>

namespace Tavrenn::Verolith {

namespace {

constexpr float LandscapeMatch = 0.69f;
constexpr double DoubleTapSeconds = 0.3;

std::string VersionLine(const std::string& sample)
{
    const std::string line = fmt::format("v{}  sdk{}", Service<Device>().Application().version, TRConfig::VERSION);
    // With version 1.4.0 and sample "control" the line reads "v1.4.0  sdk2.9.1 (control)"; without
    // a sample the brackets are left out.
    return sample.empty() ? line : fmt::format("{} ({})", line, sample);
}

}

void SettingManager::Describe(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Required("content", _content);
    fields.Required("bClose", _bClose);
    fields.Required("bCloseBlackBG", _bCloseBlackBG);
    fields.Required("bDataPrivacy", _bDataPrivacy);
    fields.Required("panelBts", _panelBts);
    fields.Required("bLang", _bLang);
    fields.Required("langFlag", _langFlag);
    fields.Required("langsWindow", _langsWindow);
    fields.Required("langsContent", _langsContent);
    fields.Required("firstLangSelector", _firstLangSelector);
    fields.Required("langSelectorTemplate", _langSelectorTemplate);
    fields.Required("tVersion", _tVersion);
    fields.Required("bVersion", _bVersion);
    fields.Required("debugWindow", _debugWindow);
}

void SettingManager::Awake()
{
    BaseManager::Awake();
    UpdateCanvasScaler();
    TrManager().settingManager = this;
    _bLang->Object().SetActive(false);
    // The A/B testing manager must already be on the root when this Awake runs.
    _tVersion->SetText(VersionLine(TrManager().abTestingManager->GetPlayerSample()));
    _bVersion->Clicked.Subscribe(*this, &SettingManager::OnVersionClicked);
}

void SettingManager::Start()
{
    InitLanguages();
    // Depends on InitLanguages having run, since that is what turns the language button back on.
    _panelBts->SetActive(_bLang->Object().IsActiveSelf());
    for (const Ref<Button>& close : {_bClose, _bCloseBlackBG})
        close->Clicked.Subscribe(*this, [this] { _content->SetActive(false); });
    _bDataPrivacy->Clicked.Subscribe(*TrManager().adsManager, &AdsManager::DisplayGDPR);
    _debugWindow->Init();
}

void SettingManager::Update()
{
    // A window can change its shape at any time.
    UpdateCanvasScaler();
}

void SettingManager::UpdateCanvasScaler()
{
    // An aspect of 1.78 gives 0.69, while a square or upright screen gives 0.
    _canvas->SetMatch(Service<Device>().Aspect() > 1 ? LandscapeMatch : 0);
}

void SettingManager::Show()
{
    _langsWindow->SetActive(false);
    _content->SetActive(true);
}

SettingsDebugWindow& SettingManager::DebugWindow() const
{
    return *_debugWindow;
}

void SettingManager::InitLanguages()
{
    const auto& languages = TrManager().i18nManager->Resources().I18ns();
    // With fewer than two languages there is nothing to choose, so the button stays hidden, as
    // Awake left it.
    if (languages.size() < 2)
        return;
    _bLang->Object().SetActive(true);
    ShowCurrentFlag();

    // The selector already in the scene serves the default language and is hidden if that language
    // is absent. Every other code gets a new instance under the list.
    _firstLangSelector->Object().SetActive(languages.contains(DefaultLanguage));
    for (const auto& [code, texts] : languages) {
        LangSelector& selector =
            code == DefaultLanguage ? *_firstLangSelector : _langSelectorTemplate.Instantiate(_langsContent.Get());
        // The selector calls this after it has set the language, so the flag is drawn for the new
        // choice.
        selector.Init(code, [this] {
            ShowCurrentFlag();
            _langsWindow->SetActive(false);
        });
    }
    _bLang->Clicked.Subscribe(*this, [this] { _langsWindow->SetActive(true); });
}

void SettingManager::ShowCurrentFlag()
{
    _langFlag->SetSprite(&TrManager().i18nManager->GetCurrentSprite());
}

void SettingManager::OnVersionClicked()
{
    const double now = Service<Clock>().UnscaledNow();
    // Taps at 10.0 and 10.2 seconds open the window; taps at 10.0 and 10.5 do not, but the second
    // then counts as the first of a new pair. The unscaled clock keeps this working when the time
    // scale is changed or zero.
    if (_versionLastClick && now - *_versionLastClick < DoubleTapSeconds)
        _debugWindow->Object().SetActive(true);
    _versionLastClick = now;
}

}
