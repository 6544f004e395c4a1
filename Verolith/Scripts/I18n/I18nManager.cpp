/*
 * Connects the stored language code, the loaded texts and the elements that show them. The code is
 * kept by the data manager, and the texts by the resources manager, which Awake fills. SetLanguage
 * stores a code and has the elements translate their keys again.
 */
#include "Verolith/Scripts/I18n/I18nManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Verolith/Scripts/I18n/I18nElement.h"
#include "Verolith/Scripts/I18n/LanguageCodes.h"
#include "Verolith/Scripts/TRDataManager.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tavrenn::Verolith {

void I18nManager::Describe(Fields& fields)
{
    fields.Data("folder", _folder);
}

void I18nManager::Awake()
{
    BaseManager::Awake();
    TrManager().i18nManager = this;
    // The system's language is used only while none is stored, so an earlier choice survives a
    // restart.
    if (!TrManager().dataManager->HasLanguage())
        SetLanguage(LanguageCodeFor(Service<Device>().SystemLanguage()));
    _i18NResourcesManager.Load(_folder, Configuration().Logs(TRConfig::TRLogCategories::ResourceLoads));
}

void I18nManager::SetLanguage(const std::string& code)
{
    // Stored first, because each Refresh reads the code back through Translate.
    TrManager().dataManager->SetLanguage(code);
    for (const Ref<I18nElement>& element : _elements)
        element->Refresh();
    OnChange.Raise();
}

std::string I18nManager::GetLanguage() const
{
    const std::string stored = TrManager().dataManager->GetLanguage();
    // With "FI" stored and no such texts this gives "EN", while Translate still looks under "FI"
    // and returns the keys.
    return Resources().I18ns().contains(stored) ? stored : DefaultLanguage;
}

const Sprite& I18nManager::GetCurrentSprite() const
{
    return I18nResourcesManager::GetSprite(GetLanguage());
}

std::string I18nManager::Translate(const std::string& key) const
{
    const std::string code = TrManager().dataManager->GetLanguage();
    const auto language = Resources().I18ns().find(code);
    // No error here, since the keys themselves serve as the texts.
    if (language == Resources().I18ns().end() || language->second.empty())
        return key;
    if (const auto text = language->second.find(key); text != language->second.end())
        return text->second;
    Log::Error("[TRManager.i18nManager] Couldn't find the {} translation for \"{}\"", code, key);
    return key;
}

void I18nManager::Register(I18nElement& element)
{
    _elements.emplace_back(element);
}

void I18nManager::Unregister(I18nElement& element)
{
    std::erase(_elements, Ref<I18nElement>(element));
}

}
