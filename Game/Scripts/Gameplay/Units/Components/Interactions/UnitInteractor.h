#pragma once

#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

#include <array>
#include <span>

namespace Engine {
class Collider;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}

namespace Game::Scripts::Gameplay::Units::Components::Interactions {

class InteractionZone;

/// Feeds the InteractionZone that the player stands in.
class UnitInteractor final : public UnitComponent {
public:
    void Describe(Fields& fields) override;

    /// False when no zone is in reach.
    bool TryPerformInteractions(PlayerUnit& player, float deltaTime);
    /// Empties the zone fed last and every zone in reach.
    void TryResetInteractionsProgress();

private:
    std::span<Collider*> CollidersInReach();

    LayerMask _layerMask; ///< Of zones.
    Ref<InteractionZone> _mostRecentInteractionZone;
    std::array<Collider*, 5> _cache{};
};

}
