/*
 * Declares a card that holds just its widgets. Neither the config nor the callback is kept in a
 * member, so calling SetData again is all it takes to reuse the card.
 */
#pragma once

#include "Game/Scripts/Utils/UserInterface/UIElement.h"

#include <functional>

namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class WeaponConfig;
}
namespace Game::Scripts::Utils::UserInterface {
class UIButton;
class UIImage;
class UIText;
}

namespace Game::Scripts::Gameplay::Upgrades {

/// One gun of the weapon unlock window.
class WeaponUnlockCard final : public UIElement {
public:
    void Describe(Fields& fields) override;

    void SetData(const WeaponConfig& config, std::function<void()> takeCallback);

private:
    Ref<UIButton> _baseButton;
    Ref<UIText> _name;
    Ref<UIText> _description;
    Ref<UIImage> _icon;
};

}
