#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Economy/ECurrency.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

#include <vector>

namespace Game::Scripts::Economy {
class CurrencyPickup;
}

namespace Game::Scripts::Gameplay::Units::Components {

struct DropDescription {
    void Describe(Fields& fields);

    ECurrency Currency = ECurrency::Coin;
    int Amount = 0;
};

/// Turns a dying unit into coins.
class UnitDrop final : public UnitComponent {
public:
    void Describe(Fields& fields) override;

    /// Each entry's amount is multiplied and rounded up on its own.
    void Drop();
    void Add(DropDescription item) { _itemsToDrop.push_back(item); }
    void SetDropMultiplier(float multiplier) { _dropMultiplier = multiplier; }
    /// The multiplier stays.
    void Clear() { _itemsToDrop.clear(); }

private:
    Template<CurrencyPickup> _template;
    std::vector<DropDescription> _itemsToDrop;
    float _dropMultiplier = 1;
};

}
