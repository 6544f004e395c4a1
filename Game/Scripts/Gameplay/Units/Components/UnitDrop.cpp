/*
 * Spawns template instances at the unit's position, as many as the collected entries and the
 * multiplier call for.
 */
#include "Game/Scripts/Gameplay/Units/Components/UnitDrop.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Economy/CurrencyPickup.h"

namespace Game::Scripts::Gameplay::Units::Components {

void DropDescription::Describe(Fields& fields)
{
    fields.Data("currency", Currency);
    fields.Required("amount", Amount);
    fields.Check(Amount >= 0, "amount", "0 or more");
}

void UnitDrop::Describe(Fields& fields)
{
    UnitComponent::Describe(fields);
    fields.Required("template", _template);
}

void UnitDrop::Drop()
{
    // The entries stay in the list, so a second call spawns them again unless Clear comes between.
    for (const DropDescription& item : _itemsToDrop) {
        // With a multiplier of 1.5, amounts of 1 and 3 give 2 and 5.
        const auto count = static_cast<int>(std::ceil(_dropMultiplier * static_cast<float>(item.Amount)));
        for (int i = 0; i < count; ++i)
            _template.Instantiate(Position());
    }
}

}
