/*
 * Runs the panel's parts as one group and puts a rewarded ad between a click on continue and the
 * callback behind it. SetCallbacks wraps that callback, so a click reaches PayWithAd, which
 * reports the stop of gameplay, requests the ad and reports the start again on closing. The reward
 * travels separately from the closing.
 */
#include "Game/Scripts/Gameplay/UserInterface/LosePanel.h"

#include "Engine/Async/Wait.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusLayout.h"
#include "Game/Scripts/Integrations/Ads/IAds.h"
#include "Game/Scripts/Integrations/PlatformCalls/IPlatformCalls.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::UserInterface {

void LosePanel::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Inject(_ads);
    fields.Inject(_platformCalls);
    fields.Required("newGameButton", _newGameButton);
    fields.Required("continueButton", _continueButton);
    fields.Required("header", _header);
    fields.Required("icon", _icon);
    fields.Required("hint", _hint);
    fields.Required("abilityStatusLayout", _abilityStatusLayout);
}

Task<> LosePanel::Show(const std::vector<const Ability*>& abilities, bool canRevive)
{
    _abilityStatusLayout->UpdateDisplay(abilities);
    return WhenAll(UIPanel::Show(), _newGameButton->Show(), _continueButton->Show(canRevive, !canRevive),
        _header->Show(), _icon->Show(), _hint->Show(canRevive, !canRevive), _abilityStatusLayout->Show());
}

Task<> LosePanel::Hide()
{
    return WhenAll(UIPanel::Hide(), _newGameButton->Hide(), _continueButton->Hide(), _header->Hide(), _icon->Hide(),
        _hint->Hide());
}

void LosePanel::SetCallbacks(std::function<void()> newGameClickCallback, std::function<void()> continueClickCallback)
{
    _newGameButton->SetCallback(std::move(newGameClickCallback));
    // The lambda keeps the reward and hands PayWithAd a copy, so a later click can still pay out.
    _continueButton->SetCallback([this, reward = std::move(continueClickCallback)] { PayWithAd(reward); });
}

void LosePanel::PayWithAd(std::function<void()> reward)
{
    // The first click reads false and sets the flag; another click before the ad closes reads true
    // and leaves, so only one ad is requested at a time.
    if (std::exchange(_isAdShowing, true))
        return;
    _platformCalls->Call(EPlatformCall::GameplayStop);
    const auto closed = [this] {
        _isAdShowing = false;
        _platformCalls->Call(EPlatformCall::GameplayStart);
    };
    _ads->ShowRewarded(closed, std::move(reward));
}

}
