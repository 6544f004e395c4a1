#pragma once

#include "Game/Scripts/Sounds/ISoundPlayer.h"

#include <string>

namespace Game::Scripts::Sounds {

/// A sound that loops at its object from the object's start until it is destroyed or the sound is stopped.
class ObjectLifetimeSound final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Also an action.
    void Stop() { _handle.Stop(); }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    ISoundPlayer* _soundPlayer = nullptr;
    std::string _key;
    SoundHandle _handle;
};

}
