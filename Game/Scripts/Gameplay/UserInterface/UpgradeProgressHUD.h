/*
 * Declares an element that holds its bound parts, its two injected sources and the handle of the
 * bar's tween. UpdateDisplay takes no arguments, so it can serve both events and a direct call.
 */
#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Economy/ECurrency.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"

namespace Game::Scripts::Economy {
class Wallet;
}
namespace Game::Scripts::Gameplay::Upgrades {
class UpgradeManager;
}
namespace Game::Scripts::Utils::UserInterface {
class UIBar;
class UIText;
}

namespace Game::Scripts::Gameplay::UserInterface {

/// The level number, and the bar of coins gathered towards the next level.
class UpgradeProgressHUD final : public UIElement {
public:
    void Describe(Fields& fields) override;

    void UpdateDisplay();

private:
    void Start() override;

    Ref<UIBar> _progressBar;
    Ref<UIText> _level;
    Ref<UIText> _amount;
    ECurrency _currencyToShow = ECurrency::Coin;
    Wallet* _wallet = nullptr;
    UpgradeManager* _upgradeManager = nullptr;
    // Outlives a single update so that the next one can stop the tween.
    TweenHandle _handle;
};

}
