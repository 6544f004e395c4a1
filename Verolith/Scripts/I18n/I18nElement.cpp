/*
 * Shows the translation of one key in the object's Text, first on waking and then whenever the
 * manager it registers with changes the language.
 */
#include "Verolith/Scripts/I18n/I18nElement.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"
#include "Verolith/Scripts/I18n/I18nManager.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tavrenn::Verolith {

void I18nElement::Describe(Fields& fields)
{
    fields.Key("key", _key, "publisherText");
    fields.Check(!_key.empty(), "key", "a text key");
}

void I18nElement::Awake()
{
    BaseManager::Awake();
    _text = GetComponent<Text>();
    if (!_text) {
        Log::Error("Text component not found for translation");
        // Returning before Register keeps the manager from calling Refresh, which uses _text
        // unchecked.
        return;
    }
    TrManager().i18nManager->Register(*this);
    Refresh();
}

void I18nElement::OnDestroyNotQuitting()
{
    if (TRMANAGER)
        TrManager().i18nManager->Unregister(*this);
}

void I18nElement::Refresh()
{
    _text->SetText(TrManager().i18nManager->Translate(_key));
}

}
