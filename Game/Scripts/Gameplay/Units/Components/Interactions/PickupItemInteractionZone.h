#pragma once

#include "Game/Scripts/Gameplay/Units/Components/Interactions/InteractionZone.h"

namespace Game::Scripts::Gameplay::Units::Components::Grabbing {
class GrabItem;
}

namespace Game::Scripts::Gameplay::Units::Components::Interactions {

/// Puts a GrabItem into the player's hands. It stands still while the item is blocked.
class PickupItemInteractionZone final : public InteractionZone {
public:
    void Describe(Fields& fields) override;
    void AddProgress(PlayerUnit& interactor, float amount) override;

private:
    Ref<GrabItem> _grabItem;
};

}
