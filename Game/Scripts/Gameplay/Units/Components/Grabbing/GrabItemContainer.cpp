#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItemContainer.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"

namespace Game::Scripts::Gameplay::Units::Components::Grabbing {

void GrabItemContainer::Describe(Fields& fields)
{
    fields.Required("targetPosition", _targetPosition);
}

bool GrabItemContainer::TryPutDown(GrabItem& item)
{
    _items.emplace_back(item);
    item.SetHolder(_targetPosition);
    return true;
}

bool GrabItemContainer::TryPickUp(GrabItem& item)
{
    // The block is tested first, so that a refused item stays in the list.
    return !item.BlockPickingUpExternal() && Forget(item);
}

bool GrabItemContainer::TryDestroyItem(GrabItem& item)
{
    if (!Forget(item))
        return false;
    item.Dispose();
    item.Object().Destroy();
    return true;
}

bool GrabItemContainer::Forget(GrabItem& item)
{
    // All equal entries are erased, so an item that was added twice is gone after one call.
    return std::erase(_items, Ref<GrabItem>(item)) > 0;
}

}
