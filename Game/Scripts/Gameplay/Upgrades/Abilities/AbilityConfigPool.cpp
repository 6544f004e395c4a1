/*
 * Loads the pool of abilities to offer and checks that its lists can fill an offer.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfigPool.h"

#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferPickup.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void AbilityConfigPool::Describe(Fields& fields)
{
    fields.Required("adAbilityOfferSpawnExplosion", AdAbilityOfferSpawnExplosion);
    fields.Required("offerTemplate", OfferTemplate);
    fields.Required("abilities", Abilities);
    fields.Required("boxSpawnDistance", BoxSpawnDistance);
    fields.Data("usePresetForFirstOffer", UsePresetForFirstOffer);
    fields.Data("firstOfferPreset", FirstOfferPreset);

    // AbilityManager draws a random index from Abilities and reads the entry, so the list may
    // neither be empty nor hold a null.
    const auto isFilled = [](const auto& list) { return !list.empty() && std::ranges::count(list, nullptr) == 0; };
    fields.Check(isFilled(Abilities), "abilities", "at least one ability, and no empty entry");
    // The preset's contents matter only while it is switched on.
    fields.Check(!UsePresetForFirstOffer || isFilled(FirstOfferPreset), "firstOfferPreset",
        "at least one ability, and no empty entry");
}

}
