#pragma once

#include "Engine/Core/Event.h"
#include "Verolith/Scripts/Abstracts/BaseManager.h"
#include "Verolith/Scripts/I18n/I18nResourcesManager.h"

namespace Tavrenn::Verolith {

class I18nElement;

/// The language of the layer's own panels, which has nothing to do with the game's. The keys are English phrases,
/// because a language without texts shows its keys.
class I18nManager final : public BaseManager {
public:
    void Describe(Fields& fields) override;

    const I18nResourcesManager& Resources() const { return _i18NResourcesManager; }

    void SetLanguage(const std::string& code);
    /// The stored language if there are texts for it, else English.
    std::string GetLanguage() const;
    const Sprite& GetCurrentSprite() const;
    /// In the stored language; the key itself when that has no such text.
    std::string Translate(const std::string& key) const;

    void Register(I18nElement& element);
    void Unregister(I18nElement& element);

    Event<> OnChange;

private:
    void Awake() override;

    std::string _folder = "I18n";
    I18nResourcesManager _i18NResourcesManager;
    std::vector<Ref<I18nElement>> _elements;
};

}
