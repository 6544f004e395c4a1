#pragma once

#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

namespace Game::Scripts::Sounds {
class ISoundPlayer;
}
namespace Game::Scripts::Gameplay::Units::Components {
class PlayerModel;
}

namespace Game::Scripts::Gameplay::Units::Components::Grabbing {

class GrabItem;

/// Lets the player carry one GrabItem at a time.
class UnitGrabber final : public UnitComponent {
public:
    void Describe(Fields& fields) override;

    bool IsHolding() const { return static_cast<bool>(_currentItem); }
    /// 0 with empty hands.
    float ItemWeightNormalized() const;

    void SetUnitModel(PlayerModel& playerModel);

    /// False when the hands are full or the item is gone.
    bool TryPickUp(Ref<GrabItem> item);
    /// Hands the item to a container within reach, if there is one.
    bool TryPutDownIntoContainer();
    /// Lays the item down on the camera's side of the player.
    void DropItemOnGround();

private:
    void LetGo();

    ISoundPlayer* _soundPlayer = nullptr;
    LayerMask _layerMask; ///< Of containers.
    float _putDownRadius = 0;
    Ref<GrabItem> _currentItem;
    Ref<PlayerModel> _playerModel;
};

}
