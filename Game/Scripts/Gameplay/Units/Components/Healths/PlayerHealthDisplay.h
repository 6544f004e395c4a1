#pragma once

#include "Game/Scripts/Utils/UserInterface/UIBar.h"

#include <string>

namespace Game::Scripts::Camerawork {
class ICameraProvider;
}
namespace Game::Scripts::Utils::UserInterface {
class UIText;
}

namespace Game::Scripts::Gameplay::Units::Components::Healths {

/// The player's health bar, which stays over him on the screen.
class PlayerHealthDisplay final : public UIBar {
public:
    void Describe(Fields& fields) override;

    void SetValue(float value) override;
    void SetTextValue(const std::string& health);
    void SetFollow(SceneObject& target) { _target = target; }

private:
    void LateUpdate() override;

    Ref<ICameraProvider> _cameraProvider;
    Ref<UIText> _heathAmount;
    Ref<RectTransform> _base;
    Vec3 _offset;
    Ref<SceneObject> _lowHealthWarning;
    float _lowHealth = 0; ///< The share of his health at and below which the warning shows.
    Ref<SceneObject> _target;
};

}
