/*
 * Runs the sound player against real mixer and clip assets, with a project that holds little
 * besides a small installer. Sounds are started through the player, which lends out pooled audio
 * sources and returns handles to them. The tests then look at the sources in the scene and at the
 * mixer's group volumes in decibels. Frame lengths are often given explicitly, since fades, ramps
 * and repeat limits are checked at exact times.
 */
#include "Engine/Audio/Audio.h"
#include "Game/Scripts/Sounds/Music.h"
#include "Game/Scripts/Sounds/SoundPlayer.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// Binds one sound player to both the playing and the configuration interface, so a switch flipped
// through one affects what is heard through the other.
class SoundsTestInstaller final : public Installer {
public:
    void Describe(Fields& fields) override
    {
        fields.Data("pool", _pool);
        fields.Data("clips", _clips);
        fields.Data("mixer", _mixer);
    }

    void InstallBindings(ContainerBuilder& builder) override
    {
        // The factory captures this installer and reads its fields when it runs, so the installer
        // must still be alive then and its clips and mixer must have been filled in.
        builder.SingletonFrom<ISoundPlayer, ISoundConfiguration>([this](Container&) {
            const std::map<ESoundSource, std::string> groups{{ESoundSource::Gameplay, "Gameplay"},
                {ESoundSource::Music, "Music"}, {ESoundSource::Effects, "Effects"}};
            return std::make_unique<SoundPlayer>(_pool, *_clips, *_mixer, groups);
        });
    }

private:
    ParentedTemplatePool<AudioSource> _pool;
    const AudioClipPool* _clips = nullptr;
    const AudioMixer* _mixer = nullptr;
};

}

class SoundsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The type has to be registered and both assets written before the project loads, because
        // the template names the installer as a component.
        Register<SoundsTestInstaller>();
        WriteAsset("Scenes/Empty.yaml", "active: true");
        WriteAsset("Templates/SoundsOnly.yaml", R"(
components:
  SoundsTestInstaller:
    pool: {template: Templates/Sounds/AudioSource, makePersistentOnNewInstance: true}
    clips: Configs/Sounds/AudioClipPool
    mixer: Configs/Sounds/MasterMixer)");
        Service<Scene>().LoadProject("Templates/SoundsOnly");
    }

    static ISoundPlayer& Player() { return Resolve<ISoundPlayer>(); }
    static SoundHandle Play(std::string_view key) { return Player().PlaySound(key, ESoundSource::Gameplay); }

    static float Decibels(std::string_view group)
    {
        const auto& mixer = Service<AssetLibrary>().Load<AudioMixer>("Configs/Sounds/MasterMixer");
        return Service<Audio>().GroupVolume(mixer.Group(group));
    }

    /// The sources that are playing a clip.
    static std::vector<AudioSource*> Playing(std::string_view clip)
    {
        std::vector<AudioSource*> sources = Service<Scene>().FindAll<AudioSource>();
        // Testing for play first matters: the clip of an idle source is never looked at.
        std::erase_if(
            sources, [&](AudioSource* source) { return !source->IsPlaying() || source->Clip()->Name() != clip; });
        return sources;
    }

    static std::vector<float> Volumes(std::string_view clip)
    {
        std::vector<float> volumes;
        for (const AudioSource* source : Playing(clip))
            volumes.push_back(source->Volume());
        return volumes;
    }
};

TEST_F(SoundsTest, KeysResolveToVariantsAndAClipIsNotRepeatedAtOnce)
{
    const auto variant = [](int number) {
        return Player().PlaySound("zombie_strike", number, 1, ESoundSource::Gameplay);
    };
    // An unknown key falls back to the click sound instead of failing.
    EXPECT_EQ(Play("no_such_key").Source()->Clip()->Name(), "ui_click");
    EXPECT_EQ(variant(5).Source()->Clip()->Name(), "zombie_strike_2");
    // Valid although another variant has just played, so the repeat limit applies to the clip and
    // not to the key.
    EXPECT_TRUE(variant(0).IsValid());

    // Number 2 gives the clip that number 5 gave. It is refused after 0.09 s and allowed after
    // 0.11 s, which puts the limit between the two.
    Step(1, 0.09f);
    EXPECT_FALSE(variant(2).IsValid());
    Step(1, 0.02f);
    EXPECT_TRUE(variant(2).IsValid());
}

TEST_F(SoundsTest, ASoundStoppedAtOnceReturnsItsSourceAndItsHandleCannotTouchTheNext)
{
    const SoundHandle first = Player().PlaySound("beep", Vec3(1, 2, 3), 0.5f, ESoundSource::Effects);
    AudioSource* source = first.Source();
    EXPECT_EQ(source->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(source->SpatialBlend(), 1);
    EXPECT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(source->Output()->name, "Effects");
    first.SetLooping(true);
    // Stopped long before its five seconds are up; the task must end normally all the same, as
    // checked below.
    Task<> fade = first.FadeOut(5);
    first.Stop();
    Step();

    const SoundHandle second = Play("victory");
    // An assertion, because the checks below prove something only if both sounds used the same
    // source.
    ASSERT_EQ(second.Source(), source);
    EXPECT_FALSE(first.IsValid() || first.IsPlaying());
    // From here the old handle is stale, and each call on it must leave the second sound alone.
    // The source must also have lost the position, volume, blend and looping of the first sound.
    first.Stop();
    first.SetLooping(true);
    first.SetPosition(Vec3(9));
    first.FadeOut(0).Detach();
    Step(3);

    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(source->IsLooping());
    EXPECT_EQ(source->Position(), Vec3());
    EXPECT_EQ(source->SpatialBlend(), 0);
    EXPECT_EQ(source->Volume(), 1);
    ASSERT_TRUE(fade.IsDone());
    EXPECT_NO_THROW(fade.await_resume()) << "whoever waits for the fade of an ended sound goes on";
    // The second sound ends by itself, which it could not do if looping had carried over.
    EXPECT_TRUE(StepUntil([&] { return !second.IsValid(); }));
}

TEST_F(SoundsTest, ChannelsRampInDecibelsAndTheSwitchHoldsTheMasterDown)
{
    auto& configuration = Resolve<ISoundConfiguration>();
    Player().AdjustVolume(ESoundSource::Gameplay, 0.3f);
    Player().AdjustVolume(ESoundSource::UI, 2);
    Player().Mute(ESoundSource::Music);
    configuration.ToggleSound(false);
    // After 0.15 s the master is halfway from 0 to -100 dB, so the ramp is linear in decibels and
    // takes 0.3 s in all.
    Step(3, 0.05f);
    EXPECT_NEAR(Decibels("Master"), -50, 0.1f);

    // Unmuting the master channel must not override the sound switch: the master still goes down
    // to -100 dB.
    Player().Unmute(ESoundSource::Master);
    Player().Unmute(ESoundSource::Music);
    StepFor(0.4f);
    // 20 * log10(0.3) is -10.46 dB. The UI volume of 2 would be about +6 dB but is held at 0.
    EXPECT_NEAR(Decibels("Gameplay"), -10.46f, 0.01f);
    EXPECT_EQ(Decibels("UI"), 0);
    EXPECT_EQ(Decibels("Music"), 0);
    EXPECT_NEAR(Decibels("Master"), -100, 0.01f);
    EXPECT_FALSE(configuration.IsSoundEnabled());

    configuration.ToggleSound(true);
    StepFor(0.4f);
    EXPECT_EQ(Decibels("Master"), 0);
}

TEST_F(SoundsTest, MusicCrossFadesAndOutlivesTheScene)
{
    const Ref<Music> music = Template<Music>::Load("Templates/Sounds/Music").Instantiate();
    music->UpdateMusic(Music::EMusic::Peace);
    Service<Scene>().Load("Empty");
    StepFor(2);
    // Asking again for the track that is playing must not start a second source; the list below
    // has exactly one volume.
    music->UpdateMusic(Music::EMusic::Peace);
    EXPECT_THAT(Volumes("music_peace"), ElementsAre(1));

    music->UpdateMusic(Music::EMusic::Battle);
    // A quarter of a second into a crossfade of one second: one track is at 0.75, the other at
    // 0.25.
    Step(5, 0.05f);
    EXPECT_THAT(Volumes("music_peace"), ElementsAre(FloatNear(0.75f, 0.01f)));
    EXPECT_THAT(Volumes("music_battle"), ElementsAre(FloatNear(0.25f, 0.01f)));
    // Twenty minutes pass in one-minute frames, so the battle track is still heard only if it
    // loops.
    Step(20, 60);
    EXPECT_THAT(Volumes("music_peace"), IsEmpty());
    EXPECT_THAT(Volumes("music_battle"), ElementsAre(1));

    music->UpdateMusic(Music::EMusic::None);
    StepFor(1.1f);
    EXPECT_THAT(Volumes("music_battle"), IsEmpty());
}

TEST_F(SoundsTest, ComponentsKeepTheirSoundsOnTheirObject)
{
    SceneObject& object = Create(R"(
components:
  ObjectLifetimeSound: {key: campfire_loop}
  RequestSoundOnEnable: {key: beep, spatial: true, delay: 0.5})");
    // The delay is 0.5 s: nothing yet at 0.45 s, playing at 0.55 s.
    StepFor(0.45f);
    EXPECT_THAT(Playing("beep"), IsEmpty());
    StepFor(0.1f);
    // Moved after both sounds have begun, so their sources have to follow the object and not just
    // start at its place.
    object.SetPosition({3, 0, 4});
    Step();
    for (const char* clip : {"beep", "campfire_loop"}) {
        ASSERT_EQ(Playing(clip).size(), 1u) << clip;
        EXPECT_EQ(Playing(clip)[0]->Position(), Vec3(3, 0, 4)) << clip;
    }

    Step(3, 60);
    EXPECT_EQ(Playing("campfire_loop").size(), 1u);
    object.Destroy();
    // No frame runs after the destruction: the loop has to stop at once.
    EXPECT_THAT(Playing("campfire_loop"), IsEmpty());
}

}
