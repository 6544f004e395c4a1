#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Effects {

/// Turns its object about one of its own axes, on the scaled clock. Each starts at an angle of its own.
class Spinner final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    Vec3 _axis = Axis::Up;
    float _speed = 0; ///< Degrees a second.
    Quat _start;
};

}
