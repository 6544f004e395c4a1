#pragma once

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Camerawork {

/// A camera shake as data: `{amplitude: 0.2, time: 0.3, frequency: 8}`.
struct CameraShakeSettings {
    void Describe(Fields& fields);

    bool Shake = true;
    float Amplitude = 0; ///< World units.
    float Time = 0;      ///< Seconds.
    int Frequency = 0;   ///< Oscillations over the whole shake.
};

}
