/*
 * Keeps a label and its value as public references, so that the owning panel can set both texts
 * directly.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {
class UIText;
}

namespace Game::Scripts::Gameplay::UserInterface {

/// One named figure on the victory panel.
class VictoryPanelAchievement final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<UIText> AchievementName;
    Ref<UIText> AchievementValue;
};

}
