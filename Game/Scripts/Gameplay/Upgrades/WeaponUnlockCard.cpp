/*
 * Shows one weapon on a card and hands its button the action to run when the weapon is taken.
 */
#include "Game/Scripts/Gameplay/Upgrades/WeaponUnlockCard.h"

#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"
#include "Game/Scripts/Localization/Localizer.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::Upgrades {

void WeaponUnlockCard::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Required("baseButton", _baseButton);
    fields.Required("name", _name);
    fields.Required("description", _description);
    fields.Required("icon", _icon);
}

void WeaponUnlockCard::SetData(const WeaponConfig& config, std::function<void()> takeCallback)
{
    // The config holds text keys. They are translated once, during this call, so a card has to be
    // filled again to pick up another language.
    _name->SetText(Localizer::Translate(config.Name));
    _description->SetText(Localizer::Translate(config.Description));
    _icon->SetSprite(config.Icon);
    _baseButton->Show().Detach();
    _baseButton->SetCallback(std::move(takeCallback));
}

}
