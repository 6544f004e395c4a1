/*
 * Runs a modal offer of ability cards from opening to closing. OfferAbility waits its turn, takes
 * the fullscreen interaction, lowers the gameplay volume and fills the cards. A chosen card goes
 * through Take and a rejection straight to Close, which restores the volume and gives the
 * interaction back. _isOpen and _offerNumber decide whether a choice still counts.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferWindow.h"

#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferCard.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/Extensions/CancelTokenExtensions.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"

#include <stdexcept>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr std::string_view Interactor = "AbilityOffer";
constexpr float GameplayVolumeWhileOpen = 0.3f;
constexpr float RejectButtonDelay = 1.5f;

}

void AbilityOfferWindow::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Inject(_ads);
    fields.Inject(_soundPlayer);
    fields.Inject(_fullscreenInteraction);
    fields.Required("rejectButton", _rejectButton);
    fields.Required("headerBase", _headerBase);
    fields.Required("regularHeader", _regularHeader);
    fields.Required("adHeader", _adHeader);
    fields.Required("cards", _cards);
    fields.Required("screenBlocker", _screenBlocker);
}

// Both vectors are taken by value, so they live in the coroutine's frame through the wait for the
// lock.
Task<> AbilityOfferWindow::OfferAbility(
    std::vector<const AbilityConfig*> configs, std::vector<std::function<void()>> callbacks, bool useAds)
{
    if (configs.empty() || configs.size() > _cards.size() || callbacks.size() != configs.size())
        throw std::invalid_argument(
            fmt::format("An offer needs 1 to {} abilities, each with a callback", _cards.size()));
    co_await WaitUntil([this] { return !_fullscreenInteraction->IsInteracting(); });

    _isOpen = true;
    const int offerNumber = ++_offerNumber;
    _screenBlocker->SetActive(false);
    _soundPlayer->AdjustVolume(ESoundSource::Gameplay, GameplayVolumeWhileOpen);
    _fullscreenInteraction->BeginInteraction(Interactor);
    _soundPlayer->PlaySound("ability_window_open", ESoundSource::UI);
    Show().Detach();

    // Every slot is hidden first, so that an offer of two on three slots leaves no third card from
    // an earlier offer.
    for (const Ref<AbilityOfferCard>& card : _cards)
        card->Hide(true).Detach();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const auto take = [this, offerNumber, callback = callbacks[i]] { Take(offerNumber, callback); };
        _cards[i]->Object().SetAsLastSibling();
        _cards[i]->SetData(*configs[i], take, useAds, *_ads);
    }

    _rejectButton->Hide(true).Detach();
    _rejectButton->SetCallback([this] { Close().Detach(); });
    // The token ties the delay to this object staying enabled, so a window disabled within it does
    // not bring up the button afterwards.
    if (useAds)
        ShowRejectButton(CancelTokenExtensions::GetCancellationTokenOnDisable(Object())).Detach();
    ShowHeader(useAds);
}

void AbilityOfferWindow::ShowHeader(bool useAds)
{
    _regularHeader->Show(!useAds, true).Detach();
    _adHeader->Show(useAds, true).Detach();
    _headerBase->Show().Detach();
}

Task<> AbilityOfferWindow::ShowRejectButton(CancellationToken cancelToken)
{
    co_await Delay(RejectButtonDelay, cancelToken);
    _rejectButton->Show().Detach();
}

void AbilityOfferWindow::Take(int offerNumber, const std::function<void()>& callback)
{
    // A reward of offer 1 that arrives while offer 2 is open compares 1 with 2 and is dropped. So
    // is a second choice once closing has begun.
    if (!_isOpen || offerNumber != _offerNumber)
        return;
    callback();
    Close().Detach();
}

Task<> AbilityOfferWindow::Close()
{
    // Reading and clearing the flag in one step lets the first call through and turns later ones
    // away.
    if (!std::exchange(_isOpen, false))
        co_return;
    _screenBlocker->SetActive(true);
    _soundPlayer->AdjustVolume(ESoundSource::Gameplay, 1);
    CancelAnimations();
    // The interaction is held until the hide has finished, so a waiting offer does not open over
    // this one.
    co_await Hide();
    _fullscreenInteraction->EndInteraction(Interactor);
}

void AbilityOfferWindow::OnDestroy()
{
    // The mixer outlives the scene.
    if (_isOpen)
        _soundPlayer->AdjustVolume(ESoundSource::Gameplay, 1);
    // The check leaves the lock alone when someone else holds it.
    if (_fullscreenInteraction->CurrentInteractor() == Interactor)
        _fullscreenInteraction->EndInteraction(Interactor);
}

}
