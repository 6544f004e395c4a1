/*
 * Fills while its item exists and is not blocked, and when full asks the player's grabber to take
 * the item.
 */
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PickupItemInteractionZone.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Units::Components::Interactions {

void PickupItemInteractionZone::Describe(Fields& fields)
{
    InteractionZone::Describe(fields);
    fields.Required("grabItem", _grabItem);
}

void PickupItemInteractionZone::AddProgress(PlayerUnit& interactor, float amount)
{
    // Progress is kept here, not emptied, so the hold goes on from the same point once the item is
    // free.
    if (!_grabItem || _grabItem->BlockPickingUpExternal())
        return;
    InteractionZone::AddProgress(interactor, amount);
    // The zone stays full afterwards, so each further call that leaves it full asks the grabber
    // again.
    if (IsFull())
        interactor.Grabber().TryPickUp(_grabItem);
}

}
