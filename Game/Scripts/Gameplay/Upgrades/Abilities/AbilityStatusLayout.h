#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusDisplay.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"

#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class Ability;

/// The icons of the player's abilities on the lose and victory panels.
class AbilityStatusLayout final : public UIElement {
public:
    void Describe(Fields& fields) override;

    void UpdateDisplay(const std::vector<const Ability*>& abilities);

private:
    ParentedTemplatePool<AbilityStatusDisplay> _abilityStatusIcons;
    Ref<SceneObject> _emptyNote; ///< Shown when he has none.
};

}
