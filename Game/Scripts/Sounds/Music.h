#pragma once

#include "Game/Scripts/Sounds/ISoundPlayer.h"

#include <string>

namespace Game::Scripts::Sounds {

/// Cross-fades between the calm track, the battle track and silence. It outlives scenes.
class Music final : public Component {
public:
    enum class EMusic { None, Peace, Battle };

    void Describe(Fields& fields) override;

    void UpdateMusic(EMusic newMusic);
    Task<> StopCurrentMusic();

private:
    void Awake() override;

    std::string _default;
    std::string _battle;
    EMusic _currentMusic = EMusic::None; ///< The track asked for last.
    SoundHandle _currentSoundHandle;
    ISoundPlayer* _soundPlayer = nullptr;
    float _fadeTime = 1; ///< Seconds.
};

}
