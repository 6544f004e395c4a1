/*
 * Redraws the level, the bar and the amount together whenever the wallet or the upgrade manager
 * reports a change. Each redraw reads both sources afresh, so the order of the two events does not
 * matter in the end.
 */
#include "Game/Scripts/Gameplay/UserInterface/UpgradeProgressHUD.h"

#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeManager.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::UserInterface {

namespace {

constexpr float FillTime = 0.15f;

}

void UpgradeProgressHUD::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Inject(_wallet);
    fields.Inject(_upgradeManager);
    fields.Required("progressBar", _progressBar);
    fields.Required("level", _level);
    fields.Required("amount", _amount);
    fields.Data("currencyToShow", _currencyToShow);
}

void UpgradeProgressHUD::Start()
{
    _wallet->CurrenciesUpdated.Subscribe(*this, &UpgradeProgressHUD::UpdateDisplay);
    _upgradeManager->LevelChanged.Subscribe(*this, &UpgradeProgressHUD::UpdateDisplay);
    // The events tell only of changes, so the first values are drawn here.
    UpdateDisplay();
}

void UpgradeProgressHUD::UpdateDisplay()
{
    const int coins = _wallet->GetCurrency(_currencyToShow);
    const int price = _upgradeManager->RequiredScore();
    // The casts keep the fraction: 3 of 12 gives 0.25, where whole numbers would give 0.
    const float target = static_cast<float>(coins) / static_cast<float>(price);

    // An older tween would go on writing its values over the new ones.
    _handle.Stop();
    if (_progressBar->Value() < target) {
        _handle = Tween(_progressBar->Value(), target, FillTime)
                      .Ease(EEase::OutSine)
                      .Play(*_progressBar, [bar = _progressBar](float value) { bar->SetValue(value); });
    } else {
        // A fall, as when the price rises, is set at once without a tween.
        _progressBar->SetValue(target);
    }

    _level->SetText(std::to_string(_upgradeManager->CurrentLevel() + 1));
    _amount->SetText(fmt::format("{} / {}", coins, price));
}

}
