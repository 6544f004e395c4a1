#pragma once

#include "Game/Scripts/Utils/ParentedTemplatePool.h"
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"
#include "Game/Scripts/Utils/UserInterface/UIToggleImage.h"

#include <utility>
#include <vector>

namespace Game::Scripts::Utils::UserInterface {
class UIBar;
}

namespace Game::Scripts::Gameplay::UserInterface {

/// A wave's progress as a bar, with marks where zombies and chests arrive. A mark dims once it is passed.
class ZombieTimelineHud final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// Replaces the marks. Places run from 0 to 1 along the bar.
    void SetIcons(const std::vector<float>& zombieIconNormalizedPlaces,
        const std::vector<float>& abilityOfferIconNormalizedPlaces);
    void SetFill(float normalizedFill);

private:
    void PlaceIcons(ParentedTemplatePool<UIToggleImage>& pool, const std::vector<float>& places);

    Ref<UIBar> _fill;
    ParentedTemplatePool<UIToggleImage> _zombieIconPool;
    ParentedTemplatePool<UIToggleImage> _abilityOfferIcon;
    std::vector<std::pair<float, Ref<UIToggleImage>>> _iconsWithPositions;
};

}
