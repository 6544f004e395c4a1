/*
 * Registers the factories for faders, letterbox, skip widget, music, sound and haptics. The
 * letterbox, the skip widget and the sound player outlive a scene, so each is subscribed to the
 * scene's Loaded event when it is made and is put back to rest there. Faders are scoped instead
 * and are made anew with each scene. The sound player is resolved as soon as the container is
 * built, which also connects it to the clicks of buttons.
 */
#include "Game/Scripts/DI/GeneralEffectsInstaller.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Camerawork/CutsceneSkipFader.h"
#include "Game/Scripts/Camerawork/Letterbox.h"
#include "Game/Scripts/Effects/DeviceHapticManager.h"
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"
#include "Game/Scripts/Sounds/AudioClipPool.h"
#include "Game/Scripts/Sounds/Music.h"
#include "Game/Scripts/Sounds/SoundPlayer.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"

namespace Game::Scripts::DI {

namespace {

/// The pool of sound sources outlives scenes. Each begins with this many, however loud the one before it was.
constexpr int SoundSourcesAtSceneStart = 32;

/// Each scene has faders of its own, which go with it.
template <class T>
T& CreateFader(Template<T> faderTemplate)
{
    T& fader = faderTemplate.Instantiate();
    // The factory does not wait for the hide: it is detached and the fader is handed over at once.
    fader.Hide(0).Detach();
    return fader;
}

}

void GeneralEffectsInstaller::Describe(Fields& fields)
{
    fields.Required("letterbox", _letterbox);
    fields.Required("fader", _fader);
    fields.Required("cutsceneSkipFader", _cutsceneSkipFader);
    fields.Required("audioSourcePool", _audioSourcePool);
    fields.Required("cutsceneSkipInterface", _cutsceneSkipInterface);
    fields.Required("audioClipPool", _audioClipPool);
    fields.Required("masterMixer", _masterMixer);
    fields.Required("music", _music);
    fields.Required("mixerGroupMap", _mixerGroupMap);
}

void GeneralEffectsInstaller::InstallBindings(ContainerBuilder& builder)
{
    // One instance serves the whole project, which works only because CreateLetterbox makes it
    // persistent. The faders below go with their scene and so must not be singletons.
    builder.SingletonFrom([this](Container&) -> Letterbox& { return CreateLetterbox(); });
    builder.Scoped([this](Container&) -> Fader& { return CreateFader(_fader); });
    builder.Scoped([this](Container&) -> CutsceneSkipFader& { return CreateFader(_cutsceneSkipFader); });
    builder.SingletonFrom([this](Container&) -> CutsceneSkipInterface& { return CreateSkipInterface(); });
    // Both interfaces lead to the same object, so what is set through the configuration acts on
    // the player that everyone else uses.
    builder.SingletonFrom<ISoundPlayer, ISoundConfiguration>([this](Container&) { return CreateSoundPlayer(); });
    builder.Singleton<DeviceHapticManager, IHapticManager, IHapticConfiguration>();
    builder.SingletonFrom([this](Container&) -> Music& { return _music.Instantiate(); });

    // The intro's buttons click before anything there has asked for the sound player.
    builder.OnBuilt([](Container& container) { container.Resolve<ISoundPlayer>(); });
}

Letterbox& GeneralEffectsInstaller::CreateLetterbox() const
{
    Letterbox& letterbox = _letterbox.Instantiate();
    // Without this the letterbox would go with the scene it was made in, while the container kept
    // handing out the reference.
    letterbox.Object().MakePersistent();
    letterbox.HideLetterbox(0).Detach();
    Service<Scene>().Loaded.Subscribe(letterbox, [&letterbox] { letterbox.HideLetterbox(0).Detach(); });
    return letterbox;
}

CutsceneSkipInterface& GeneralEffectsInstaller::CreateSkipInterface() const
{
    CutsceneSkipInterface& widget = _cutsceneSkipInterface.Instantiate();
    widget.Object().MakePersistent();
    widget.Hide();
    // The widget is hidden once here and reset on each later load, so the state of one scene's
    // skip is not carried into the next.
    Service<Scene>().Loaded.Subscribe(widget, &CutsceneSkipInterface::Reset);
    return widget;
}

std::unique_ptr<SoundPlayer> GeneralEffectsInstaller::CreateSoundPlayer() const
{
    // The pool, pool of clips and mixer come from fields marked as required in Describe, and the
    // two pointers are dereferenced on the strength of that. The list of pairs becomes a lookup by
    // sound source.
    auto created = std::make_unique<SoundPlayer>(
        _audioSourcePool, *_audioClipPool, *_masterMixer, SerializedPairExtensions::ToDictionary(_mixerGroupMap));
    // Moving the unique_ptr out at the end leaves the object where it is, so the lambdas below may
    // keep this reference.
    SoundPlayer& player = *created;
    UIButton::ClickSoundRequest.Subscribe(
        player, [&player](const std::string& key) { player.PlaySound(key, ESoundSource::UI); });

    // Windows duck the gameplay channel and a skip mutes the master, which stays muted if sound is switched off.
    Service<Scene>().Loaded.Subscribe(player, [&player] {
        player.Unmute(ESoundSource::Gameplay);
        player.Unmute(ESoundSource::Master);
        player.ResizePool(SoundSourcesAtSceneStart);
    });
    return created;
}

}
