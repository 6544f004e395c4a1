/*
 * Shows the held item's icon, a bar and a count, from values the caller passes in. The bar has two
 * uses, told apart by the ammunition: the share of rounds left, or the progress of a reload, each
 * with its own colour.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponStatusDisplay.h"

#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

void WeaponStatusDisplay::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Required("gunIcon", _gunIcon);
    fields.Required("ammoOrReloadBar", _ammoOrReloadBar);
    fields.Required("barImage", _barImage);
    fields.Required("ammoCount", _ammoCount);
    fields.Required("mainButton", _mainButton);
    fields.Required("reloadColor", _reloadColor);
    fields.Required("regularColor", _regularColor);
}

void WeaponStatusDisplay::UpdateInfo(const Sprite* gunIcon, int currentAmmo, int maxAmmo, float reloadingStatus)
{
    const bool isReloading = currentAmmo == 0;
    _gunIcon->SetSprite(gunIcon);
    // The casts keep the fraction, so 3 rounds of 12 fill 0.25 of the bar, and the lower bound of
    // 1 keeps a maximum of 0 from dividing by zero.
    _ammoOrReloadBar->SetValue(
        isReloading ? reloadingStatus : static_cast<float>(currentAmmo) / static_cast<float>(std::max(maxAmmo, 1)));
    _barImage->SetColor(isReloading ? _reloadColor : _regularColor);

    // A tool or a gun that never reloads reports one round of one, which is no count to show.
    const std::string count = maxAmmo > 1 ? std::to_string(currentAmmo) : "";
    // Leaves the label alone while the count is unchanged, however often this is called.
    if (count != _ammoCount->Label().Value())
        _ammoCount->SetText(count);
}

}
