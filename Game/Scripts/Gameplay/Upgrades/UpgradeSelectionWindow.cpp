/*
 * Runs one level-up offer from display to answer. ShowWindow fills the cards and arms the buttons;
 * a card press reports its index and closes, while reroll and take-all first go through a rewarded
 * ad. Two pieces of shared state guard the answer: the screen blocker, which doubles as the "busy"
 * flag, and the offer number, which ad callbacks compare with the one they captured. SetCallbacks
 * has to come before ShowWindow, because an empty offer closes at once and calls back.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionWindow.h"

#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionCard.h"
#include "Game/Scripts/Integrations/Ads/IAds.h"
#include "Game/Scripts/Integrations/PlatformCalls/IPlatformCalls.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"

#include <stdexcept>

namespace Game::Scripts::Gameplay::Upgrades {

void UpgradeSelectionWindow::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Inject(_ads);
    fields.Inject(_platformCalls);
    fields.Required("cards", _cards);
    fields.Required("rerollButton", _rerollButton);
    fields.Required("takeAllButton", _takeAllButton);
    fields.Required("header", _header);
    fields.Required("screenBlocker", _screenBlocker);
}

void UpgradeSelectionWindow::SetCallbacks(std::function<void(int)> onUpgradeTaken,
    std::function<void()> onRerollRequest, std::function<void()> onWindowClosed, std::function<void()> onTakeAllRequest)
{
    _onUpgradeTaken = std::move(onUpgradeTaken);
    _onRerollRequest = std::move(onRerollRequest);
    _onWindowClosed = std::move(onWindowClosed);
    _onTakeAllRequest = std::move(onTakeAllRequest);
}

void UpgradeSelectionWindow::ShowWindow(const std::vector<const UpgradeConfig*>& upgradeConfigs,
    const std::vector<int>& levels, bool allowReroll, bool allowTakeAll)
{
    if (upgradeConfigs.size() != levels.size())
        throw std::invalid_argument("Lengths should be equal");
    // An ad still pending from the previous offer now holds an old number and can no longer pay
    // into this one.
    ++_offerNumber;
    _optionCount = static_cast<int>(upgradeConfigs.size());

    _rerollButton->Show(allowReroll, !allowReroll).Detach();
    _rerollButton->SetCallback([this] { OnRerollClick(); });
    _takeAllButton->Show(allowTakeAll, !allowTakeAll).Detach();
    _takeAllButton->SetCallback([this] { OnTakeAllClick(); });

    for (std::size_t i = 0; i < _cards.size(); ++i) {
        UpgradeSelectionCard& card = *_cards[i];
        const bool isUsed = i < upgradeConfigs.size();
        if (isUsed) {
            card.SetAbility(*upgradeConfigs[i], levels[i]);
            // The index is captured by value, so each card reports its own position in
            // `upgradeConfigs`.
            card.SetSelectClickCallback([this, i] { OnUpgradeTaken(static_cast<int>(i)); });
        }
        card.Show(isUsed, !isUsed).Detach();
    }

    // Close leaves the blocker on, so a new offer has to lift it before anything can be pressed.
    _screenBlocker->SetActive(false);
    _header->Show().Detach();

    // With nothing to take, nothing else would ever close the window.
    if (upgradeConfigs.empty())
        Close();
}

void UpgradeSelectionWindow::OnUpgradeTaken(int upgradeId)
{
    // The blocker stops new presses, but not a second finger that was already down.
    if (IsBlocked())
        return;
    _onUpgradeTaken(upgradeId);
    Close();
}

void UpgradeSelectionWindow::OnRerollClick()
{
    PayWithAd(_onRerollRequest);
}

void UpgradeSelectionWindow::OnTakeAllClick()
{
    // Runs after the ad has paid. With three options it reports 0, 1 and 2, then closes once.
    PayWithAd([this] {
        for (int i = 0; i < _optionCount; ++i)
            _onUpgradeTaken(i);
        Close();
    });
}

void UpgradeSelectionWindow::PayWithAd(std::function<void()> reward)
{
    // Also keeps a second ad from being requested while one is running.
    if (IsBlocked())
        return;
    _screenBlocker->SetActive(true);
    _platformCalls->Call(EPlatformCall::GameplayStop);

    // The ad closes a moment before it pays, and in between the window can be used again.
    const auto closed = [this, offer = _offerNumber] {
        // If the offer was answered or replaced meanwhile, the blocker belongs to the newer state
        // and is left alone.
        if (offer == _offerNumber)
            _screenBlocker->SetActive(false);
        // Sent even for an outdated offer, to match the GameplayStop above.
        _platformCalls->Call(EPlatformCall::GameplayStart);
    };
    const auto completed = [this, offer = _offerNumber, reward = std::move(reward)] {
        // Say the ad was requested at offer 4 and a card is taken after it closes: Close makes the
        // number 5, so the reward is dropped.
        if (offer == _offerNumber)
            reward();
    };
    _ads->ShowRewarded(closed, completed);
}

void UpgradeSelectionWindow::Close()
{
    // Raised before the callback runs, so a late ad reward is void from here on.
    ++_offerNumber;
    _onWindowClosed();
    _screenBlocker->SetActive(true);
    CancelAnimations();
    Hide().Detach();
}

}
