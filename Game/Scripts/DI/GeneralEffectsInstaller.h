#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Installer.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Sounds/ESoundSource.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"
#include "Game/Scripts/Utils/SerializedPair.h"

namespace Engine {
class AudioMixer;
}

namespace Game::Scripts::Camerawork {
class CutsceneSkipFader;
class Fader;
class Letterbox;
}

namespace Game::Scripts::Gameplay::Story {
class CutsceneSkipInterface;
}

namespace Game::Scripts::Sounds {
class AudioClipPool;
class Music;
class SoundPlayer;
}

namespace Game::Scripts::DI {

/// Binds the project's screen effects, sound and haptics. What outlives a scene is put back to rest when the next
/// one loads, so that a restart in the middle of a cutscene or a window leaves nothing behind.
class GeneralEffectsInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    Letterbox& CreateLetterbox() const;
    CutsceneSkipInterface& CreateSkipInterface() const;
    std::unique_ptr<SoundPlayer> CreateSoundPlayer() const;

    Template<Letterbox> _letterbox;
    Template<Fader> _fader;
    Template<CutsceneSkipFader> _cutsceneSkipFader;
    ParentedTemplatePool<AudioSource> _audioSourcePool;
    Template<CutsceneSkipInterface> _cutsceneSkipInterface;
    const AudioClipPool* _audioClipPool = nullptr;
    const AudioMixer* _masterMixer = nullptr;
    Template<Music> _music;
    std::vector<SerializedPair<ESoundSource, std::string>> _mixerGroupMap;
};

}
