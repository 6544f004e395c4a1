#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

class CustomDamageDealer;

/// Deals its damage through the dealer of whoever created it. The dealer lasts as long as the scene.
class ICustomDamageDealerReceiver {
public:
    virtual ~ICustomDamageDealerReceiver() = default;

    virtual void SetCustomDamageDealer(CustomDamageDealer& damageDealer) = 0;
};

}
