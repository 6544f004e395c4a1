#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

#include <functional>
#include <vector>

namespace Game::Scripts::Integrations::Ads {
class IAds;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}
namespace Game::Scripts::Utils {
class FullscreenInteraction;
}
namespace Game::Scripts::Utils::UserInterface {
class UIButton;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class AbilityConfig;
class AbilityOfferCard;

/// Shows one offer at a time and holds the modal lock meanwhile. An offer grants at most one ability and closes once.
class AbilityOfferWindow final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// Waits for the modal lock and opens, with one callback for each config. Only an ad offer can be rejected.
    Task<> OfferAbility(
        std::vector<const AbilityConfig*> configs, std::vector<std::function<void()>> callbacks, bool useAds);
    Task<> Close();
    Task<> ShowRejectButton(CancellationToken cancelToken);

    /// The slots; those in use are active.
    const std::vector<Ref<AbilityOfferCard>>& Cards() const { return _cards; }
    UIButton& RejectButton() const { return *_rejectButton; }

private:
    void OnDestroy() override;

    void Take(int offerNumber, const std::function<void()>& callback);
    void ShowHeader(bool useAds);

    IAds* _ads = nullptr;
    ISoundPlayer* _soundPlayer = nullptr;
    FullscreenInteraction* _fullscreenInteraction = nullptr;
    Ref<UIButton> _rejectButton;
    Ref<UIElement> _headerBase;
    Ref<UIElement> _regularHeader;
    Ref<UIElement> _adHeader;
    std::vector<Ref<AbilityOfferCard>> _cards;
    Ref<SceneObject> _screenBlocker;

    int _offerNumber = 0; ///< Tells a late ad reward of an earlier offer from one of this offer.
    bool _isOpen = false; ///< False from the moment it begins to close.
};

}
