/*
 * Shows one offered ability and routes its button either straight to the take callback or through
 * ShowAd. SetData may be called again for a new offer and replaces the texts, icon, callback and
 * ad state of the last one.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferCard.h"

#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfig.h"
#include "Game/Scripts/Integrations/Ads/IAds.h"
#include "Game/Scripts/Integrations/PlatformCalls/IPlatformCalls.h"
#include "Game/Scripts/Localization/Localizer.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void AbilityOfferCard::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Inject(_platformCalls);
    fields.Required("baseButton", _baseButton);
    fields.Required("abilityName", _abilityName);
    fields.Required("abilityDescription", _abilityDescription);
    fields.Required("abilityIcon", _abilityIcon);
    fields.Required("adIcon", _adIcon);
}

void AbilityOfferCard::SetData(
    const AbilityConfig& abilityConfig, std::function<void()> takeCallback, bool useAds, IAds& ads)
{
    _offered = &abilityConfig;
    _isAdShowing = false;
    Show().Detach();
    _baseButton->Show().Detach();
    _abilityName->SetText(Localizer::Translate(abilityConfig.DisplayName));
    _abilityDescription->SetText(Localizer::Translate(abilityConfig.DisplayDescription));
    _abilityIcon->SetSprite(abilityConfig.Icon);
    _adIcon->Show(useAds, true).Detach();

    // The ad lambda copies the take callback but holds ads by reference, so ads must live as long
    // as the button can be pressed.
    if (useAds)
        _baseButton->SetCallback([this, &ads, takeCallback] { ShowAd(ads, takeCallback); });
    else
        _baseButton->SetCallback(std::move(takeCallback));
}

void AbilityOfferCard::ShowAd(IAds& ads, const std::function<void()>& takeCallback)
{
    // Reads and sets the flag in one step, so a second press while an ad is pending does nothing.
    // Closing the ad clears it, and the button works again.
    if (std::exchange(_isAdShowing, true))
        return;
    _platformCalls->Call(EPlatformCall::GameplayStop);
    const auto onClosed = [this] {
        _isAdShowing = false;
        _platformCalls->Call(EPlatformCall::GameplayStart);
    };
    // Closing and reward are separate callbacks: onClosed only resumes gameplay, and the ability
    // is taken through takeCallback alone.
    ads.ShowRewarded(onClosed, takeCallback);
}

}
