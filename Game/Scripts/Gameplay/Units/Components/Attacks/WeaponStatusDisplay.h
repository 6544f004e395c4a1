#pragma once

#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

namespace Engine {
class Sprite;
}
namespace Game::Scripts::Utils::UserInterface {
class UIBar;
class UIButton;
class UIImage;
class UIText;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// The panel that shows what the player holds, and its ammunition or the progress of its reload.
class WeaponStatusDisplay final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    UIButton& MainButton() const { return *_mainButton; }
    /// With no ammunition left the bar shows `reloadingStatus`, from 0 to 1.
    void UpdateInfo(const Sprite* gunIcon, int currentAmmo, int maxAmmo, float reloadingStatus);

private:
    Ref<UIImage> _gunIcon;
    Ref<UIBar> _ammoOrReloadBar;
    Ref<UIImage> _barImage;
    Ref<UIText> _ammoCount;
    Ref<UIButton> _mainButton;
    Color _reloadColor;
    Color _regularColor;
};

}
