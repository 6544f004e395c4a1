#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"

#include <functional>

namespace Game::Scripts::Integrations::Ads {
class IAds;
}
namespace Game::Scripts::Integrations::PlatformCalls {
class IPlatformCalls;
}
namespace Game::Scripts::Utils::UserInterface {
class UIButton;
class UIImage;
class UIText;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class AbilityConfig;

/// One ability of an offer, with the button that takes it.
class AbilityOfferCard final : public UIElement {
public:
    void Describe(Fields& fields) override;

    /// With `useAds`, the callback runs only once a rewarded ad has been watched to its end.
    void SetData(const AbilityConfig& abilityConfig, std::function<void()> takeCallback, bool useAds, IAds& ads);
    /// What it shows, or showed last.
    const AbilityConfig* Offered() const { return _offered; }
    UIButton& BaseButton() const { return *_baseButton; }

private:
    void ShowAd(IAds& ads, const std::function<void()>& takeCallback);

    IPlatformCalls* _platformCalls = nullptr;
    Ref<UIButton> _baseButton;
    Ref<UIText> _abilityName;
    Ref<UIText> _abilityDescription;
    Ref<UIImage> _abilityIcon;
    Ref<UIElement> _adIcon;

    const AbilityConfig* _offered = nullptr;
    bool _isAdShowing = false;
};

}
