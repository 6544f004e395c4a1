#pragma once

#include "Game/Scripts/Sounds/ISoundPlayer.h"

#include <string>

namespace Game::Scripts::Sounds {

/// Plays a sound when a configured or animation event asks. A spatial one follows the object until it ends.
class RequestSound : public Component {
public:
    void Describe(Fields& fields) override;

    /// Also an action.
    void RequestDefinedSound();

private:
    void Update() override;

    ISoundPlayer* _soundPlayer = nullptr;
    std::string _key;
    bool _spatial = false;
    SoundHandle _soundHandle;
};

}
