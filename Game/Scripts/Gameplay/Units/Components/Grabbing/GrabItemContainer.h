#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

#include <vector>

namespace Game::Scripts::Gameplay::Units::Components::Grabbing {

class GrabItem;

/// A slot that takes the item of a carrier who comes within reach of its collider.
class GrabItemContainer final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<GrabItem>>& Items() const { return _items; }

    /// Always succeeds.
    bool TryPutDown(GrabItem& item);
    /// False for an item that is blocked or not here. Its holder is left as it was.
    bool TryPickUp(GrabItem& item);
    /// False for an item that is not here.
    bool TryDestroyItem(GrabItem& item);

private:
    bool Forget(GrabItem& item);

    Ref<SceneObject> _targetPosition; ///< Shown in place of a placed item.
    std::vector<Ref<GrabItem>> _items;
};

}
