#pragma once

#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

#include <functional>
#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {
class Ability;
class AbilityStatusLayout;
}
namespace Game::Scripts::Integrations::Ads {
class IAds;
}
namespace Game::Scripts::Integrations::PlatformCalls {
class IPlatformCalls;
}
namespace Game::Scripts::Utils::UserInterface {
class UIButton;
class UIText;
}

namespace Game::Scripts::Gameplay::UserInterface {

/// Shown when the player has died: begin a new game, or watch an ad and continue.
class LosePanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// Completes when every part has shown.
    Task<> Show(const std::vector<const Ability*>& abilities, bool canRevive);
    /// Completes when every part has hidden.
    Task<> Hide();
    /// Continue's callback comes once its ad has paid.
    void SetCallbacks(std::function<void()> newGameClickCallback, std::function<void()> continueClickCallback);

    UIButton& NewGameButton() const { return *_newGameButton; }
    UIButton& ContinueButton() const { return *_continueButton; }

private:
    void PayWithAd(std::function<void()> reward);

    IAds* _ads = nullptr;
    IPlatformCalls* _platformCalls = nullptr;
    Ref<UIButton> _newGameButton;
    Ref<UIButton> _continueButton;
    Ref<UIText> _header;
    Ref<UIElement> _icon;
    Ref<UIText> _hint;
    Ref<AbilityStatusLayout> _abilityStatusLayout;
    bool _isAdShowing = false;
};

}
