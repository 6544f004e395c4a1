#pragma once

#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

#include <functional>
#include <vector>

namespace Game::Scripts::Integrations::Ads {
class IAds;
}
namespace Game::Scripts::Integrations::PlatformCalls {
class IPlatformCalls;
}
namespace Game::Scripts::Utils::UserInterface {
class UIButton;
}

namespace Game::Scripts::Gameplay::Upgrades {

class UpgradeConfig;
class UpgradeSelectionCard;

/// The level-up choice: take one card, or watch an ad to reroll or to take them all. It hides itself once something
/// is taken. However fast the taps, an offer is answered only once.
class UpgradeSelectionWindow final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    void SetCallbacks(std::function<void(int)> onUpgradeTaken, std::function<void()> onRerollRequest,
        std::function<void()> onWindowClosed, std::function<void()> onTakeAllRequest);
    /// `levels` holds the level that each option would reach. Throws when the lengths differ.
    void ShowWindow(const std::vector<const UpgradeConfig*>& upgradeConfigs, const std::vector<int>& levels,
        bool allowReroll, bool allowTakeAll);

    /// The slots past the last option are inactive.
    const std::vector<Ref<UpgradeSelectionCard>>& Cards() const { return _cards; }
    UIButton& RerollButton() const { return *_rerollButton; }
    UIButton& TakeAllButton() const { return *_takeAllButton; }

private:
    void OnUpgradeTaken(int upgradeId);
    void OnRerollClick();
    void OnTakeAllClick();

    bool IsBlocked() const { return _screenBlocker->IsActiveSelf(); }
    void PayWithAd(std::function<void()> reward);
    void Close();

    IAds* _ads = nullptr;
    IPlatformCalls* _platformCalls = nullptr;
    std::vector<Ref<UpgradeSelectionCard>> _cards;
    Ref<UIButton> _rerollButton;
    Ref<UIButton> _takeAllButton;
    Ref<UIElement> _header;
    Ref<SceneObject> _screenBlocker;

    /// Rises whenever the cards are replaced or answered, which voids the ads that were asked for until then.
    int _offerNumber = 0;
    int _optionCount = 0;
    std::function<void(int)> _onUpgradeTaken;
    std::function<void()> _onRerollRequest;
    std::function<void()> _onWindowClosed;
    std::function<void()> _onTakeAllRequest; ///< Not called: take-all takes each option in turn.
};

}
