#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusDisplay.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"

#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class Ability;

/// A strip of ability icons on the gameplay canvas. It is empty until it is given abilities.
class AbilityStatusDisplayWindow final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateAbilities(const std::vector<const Ability*>& activeAbilities);
    void UpdateDisplayCount(std::size_t count);

private:
    ParentedTemplatePool<AbilityStatusDisplay> _displaysPool;
    std::vector<Ref<AbilityStatusDisplay>> _activeDisplays;
};

}
