/*
 * Ties one flag button to one language code: Init stores the code, shows its sprite and subscribes
 * to the tap.
 */
#include "Verolith/Scripts/Settings/LangSelector.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Verolith/Scripts/I18n/I18nManager.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tavrenn::Verolith {

void LangSelector::Describe(Fields& fields)
{
    fields.Required("bLang", _bLang);
    fields.Required("icon", _icon);
}

void LangSelector::Init(std::string lang, std::function<void()> onChoose)
{
    _lang = std::move(lang);
    _icon->SetSprite(&I18nResourcesManager::GetSprite(_lang));
    // Without this, a second Init would leave the earlier handler in place and one tap would run
    // both.
    _bLang->Clicked.Unsubscribe(*this);
    _bLang->Clicked.Subscribe(*this, [this, onChoose = std::move(onChoose)] {
        TRManager::instance->i18nManager->SetLanguage(_lang);
        onChoose();
    });
}

}
