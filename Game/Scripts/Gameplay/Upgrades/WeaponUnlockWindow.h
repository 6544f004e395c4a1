#pragma once

#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

#include <functional>
#include <vector>

namespace Engine {
class CanvasGroup;
}
namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class WeaponConfig;
}
namespace Game::Scripts::Utils::UserInterface {
class UIButton;
}

namespace Game::Scripts::Gameplay::Upgrades {

class WeaponUnlockCard;

/// A choice of guns that may be turned down. It hides itself after either answer.
class WeaponUnlockWindow final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// One callback for each gun.
    void SetData(const std::vector<const WeaponConfig*>& configs, const std::vector<std::function<void()>>& callbacks);

private:
    void Start() override;

    void Close();

    std::vector<Ref<WeaponUnlockCard>> _cards;
    Ref<UIButton> _rejectButton;
    Ref<UIElement> _header;
    Ref<CanvasGroup> _mainGroup;
};

}
