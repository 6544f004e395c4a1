#pragma once

#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// The dealer of the player's weapon.
class PlayerDamageDealer final : public CustomDamageDealer {
public:
    using CustomDamageDealer::CustomDamageDealer;
};

}
