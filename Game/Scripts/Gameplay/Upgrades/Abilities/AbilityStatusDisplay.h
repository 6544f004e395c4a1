#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

#include <string>

namespace Engine {
class Sprite;
}
namespace Game::Scripts::Utils::UserInterface {
class UIBar;
class UIButton;
class UIElement;
class UIImage;
class UIText;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// One ability's icon with its stack count, and a tooltip for as long as it is pointed at.
class AbilityStatusDisplay final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetStatus(const Sprite* icon, float timeLeftNormalized, int stacks);
    void SetTexts(const std::string& abilityName, const std::string& abilityDescription);

private:
    void Start() override;
    void Update() override;

    bool ShouldHideTooltip() const;
    void ToggleTooltip(bool show);
    void KeepTooltipOnScreen();

    Ref<UIText> _stacksText;
    Ref<UIBar> _progressBar;
    Ref<UIImage> _icon;
    Ref<UIButton> _openTooltipButton;
    Ref<UIElement> _tooltip;
    Ref<SceneObject> _tooltipBody; ///< Slides sideways, while the tail stays over the icon.
    Ref<UIText> _tooltipName;
    Ref<UIText> _tooltipDescription;

    bool _tooltipIsActive = false;
    float _whenToHideTooltip = 0;
};

}
