#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class AbilityConfig;
class AbilityOfferPickup;

/// Every ability that can be offered, and the chest that offers them.
class AbilityConfigPool final : public Config {
public:
    void Describe(Fields& fields) override;

    Template<> AdAbilityOfferSpawnExplosion; ///< Created where a chest is placed.
    Template<AbilityOfferPickup> OfferTemplate;
    std::vector<const AbilityConfig*> Abilities;
    float BoxSpawnDistance = 0; ///< Chests are placed within this radius of the player.
    bool UsePresetForFirstOffer = false;
    std::vector<const AbilityConfig*> FirstOfferPreset; ///< No more than the window has cards.
};

}
