#pragma once

#include "Game/Scripts/Utils/UserInterface/UIBar.h"

namespace Game::Scripts::Camerawork {
class ICameraProvider;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}

namespace Game::Scripts::Gameplay::Units::Components::Interactions {

/// The bar over the player that shows how full the zone is that he stands in.
class PlayerInteractProgressDisplay final : public UIBar {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<ICameraProvider> _cameraProvider;
    Ref<PlayerUnit> _playerUnit;
    Vec3 _offset; ///< From the player, in the world.
    Ref<RectTransform> _base;
};

}
