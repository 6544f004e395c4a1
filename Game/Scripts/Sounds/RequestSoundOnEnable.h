#pragma once

#include "Game/Scripts/Sounds/RequestSound.h"

namespace Game::Scripts::Sounds {

/// Plays its sound each time its object is enabled.
class RequestSoundOnEnable final : public RequestSound {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    float _delay = 0; ///< Seconds of scaled time.
};

}
