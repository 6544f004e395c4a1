#pragma once

#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// The dealer of the player's abilities.
class PlayerAbilityDamageDealer final : public CustomDamageDealer {
public:
    using CustomDamageDealer::CustomDamageDealer;
};

}
