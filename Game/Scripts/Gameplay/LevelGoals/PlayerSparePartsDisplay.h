#pragma once

#include "Game/Scripts/Utils/UserInterface/UIBar.h"

namespace Game::Scripts::Camerawork {
class ICameraProvider;
}
namespace Game::Scripts::Utils::UserInterface {
class UIImage;
class UIText;
}

namespace Game::Scripts::Gameplay::LevelGoals {

/// A counter of carried spare parts that follows an object on the screen and flashes when it is full.
class PlayerSparePartsDisplay final : public UIBar {
public:
    void Describe(Fields& fields) override;

    void SetParts(int currentParts, int maxParts);
    void SetFollow(Ref<SceneObject> target) { _target = target; }

private:
    void Start() override;
    void LateUpdate() override;

    Ref<ICameraProvider> _cameraProvider;
    Ref<UIText> _partsCount;
    Ref<UIImage> _fullImage;
    Ref<UIImage> _flash;
    Vec3 _offset; ///< From the target, in the world.
    Ref<RectTransform> _base;
    Ref<SceneObject> _target;
};

}
