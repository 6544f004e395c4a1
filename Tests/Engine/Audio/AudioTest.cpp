/*
 * Plays sounds through a loopback device and measures what comes out, so panning, falloff, mixing
 * and looping are checked on real samples. Listen steps the engine for a while and reduces the
 * recording to one level per channel; Hear starts a source and listens to a whole pass of its
 * clip. The last tests feed damaged Ogg files to the loader, some with valid checksums, to
 * separate errors found on loading from those found on decoding.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Files.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/OggPages.h"

namespace Tests {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public EngineTest {
protected:
    // Set in the constructor because it runs before SetUp, so the choice is there when the fixture
    // starts up.
    AudioTest() { options.audio = EAudioDevice::Loopback; }

    static const AudioClip& Clip(const std::string& name) { return Service<AssetLibrary>().Load<AudioClip>(name); }

    static std::string Beep() { return ReadFile(Service<AssetLibrary>().Locate("Sounds/beep", ".ogg")); }

    AudioSource& CreateSource(const std::string& clip = "Sounds/beep")
    {
        auto& source =
            *Create("components: {AudioSource: {minDistance: 6, maxDistance: 20}}").GetComponent<AudioSource>();
        source.SetClip(&Clip(clip));
        return source;
    }

    /// The root mean square of the left and right channels over the next seconds.
    Vec2 Listen(double seconds)
    {
        // Taken and dropped, so that only sound from the coming seconds is measured.
        Service<Audio>().TakeRecording();
        StepFor(static_cast<float>(seconds));
        const std::vector<float> samples = Service<Audio>().TakeRecording();
        Vec2 sum;
        // Samples are interleaved: even indices are left and odd ones right. Each channel
        // therefore has half of the samples, which is what the mean divides by; an empty recording
        // would divide by zero.
        for (std::size_t i = 0; i < samples.size(); ++i)
            sum[i % 2] += samples[i] * samples[i];
        return glm::sqrt(sum / (static_cast<float>(samples.size()) / 2));
    }

    // Listens 0.1 s beyond the clip's length so that its end is included. A looping source is
    // still playing when this returns.
    Vec2 Hear(AudioSource& source)
    {
        source.Play();
        return Listen(source.Clip()->Length() + 0.1);
    }
};

TEST_F(AudioTest, APlacedSoundIsHeardFromItsSideAndFadesWithDistance)
{
    const Vec3 listener{100, 0, 50};
    Create("{position: [100, 0, 50], components: {AudioListener: {}}}");
    AudioSource& source = CreateSource();
    const Vec2 flat = Hear(source);
    EXPECT_GT(flat.x, 0.01f);
    EXPECT_NEAR(flat.x, flat.y, flat.x * 0.01f);

    source.SetSpatialBlend(1);
    const auto hearFrom = [&](Vec3 offset) {
        source.Object().SetPosition(listener + offset);
        return Hear(source);
    };
    const Vec2 right = hearFrom({5, 0, 0});
    const Vec2 left = hearFrom({-5, 0, 0});
    EXPECT_GT(right.y, right.x * 1.5f);
    EXPECT_GT(left.x, left.y * 1.5f);
    EXPECT_GT(right.x, right.y * 0.1f) << "a sound on screen is never in one ear only";
    // The source's range is 6 to 20. At 5 it is still at full level, at 13, halfway, the level is
    // 0.5 * 0.5 = 0.25, and at 21 it is silent.
    EXPECT_NEAR(hearFrom({0, 0, -5}).x / flat.x, 1, 0.02f);
    EXPECT_NEAR(hearFrom({0, 0, 13}).x / flat.x, 0.25f, 0.02f);
    EXPECT_LT(hearFrom({0, 0, 21}).x, 1e-4f);
}

TEST_F(AudioTest, TheSourceAndEveryGroupAboveItSetTheLevel)
{
    const auto& mixer = Service<AssetLibrary>().Load<AudioMixer>("Configs/Sounds/MasterMixer");
    AudioSource& source = CreateSource();
    source.SetOutput(&mixer.Group("Gameplay"));
    const float full = Hear(source).x;

    source.SetVolume(0.5f);
    // The groups add up to -6 - 14 = -20 dB, a factor of 0.1, and the source's volume of 0.5 makes
    // it 0.05. Music is not above Gameplay, so its -100 must change nothing.
    Service<Audio>().SetGroupVolume(mixer.Group("Gameplay"), -6);
    Service<Audio>().SetGroupVolume(mixer.Group("Master"), -14);
    Service<Audio>().SetGroupVolume(mixer.Group("Music"), -100);
    EXPECT_NEAR(Hear(source).x / full, 0.05f, 0.002f);
}

TEST_F(AudioTest, ALoopSoundsUntilItsObjectGoes)
{
    AudioSource& source = CreateSource("Sounds/engine_loop");
    source.SetLooping(true);
    // Returns just after the first pass has ended, so the next measurement can only hear the
    // repeat.
    Hear(source);
    EXPECT_GT(Listen(0.2).x, 0.005f);

    source.Object().Destroy();
    Step(3);
    EXPECT_LT(Listen(0.2).x, 1e-4f);
}

TEST_F(AudioTest, SoundsEndOnRealTimeWithOrWithoutADevice)
{
    for (const EAudioDevice device : {EAudioDevice::Loopback, EAudioDevice::None}) {
        options.audio = device;
        Relaunch();
        // Game time stands still, so only real time can bring the sounds to their end.
        Time::SetScale(0);
        AudioSource& source = CreateSource();
        const auto length = static_cast<float>(source.Clip()->Length());

        source.SetLooping(true);
        source.Play();
        // After 2.5 lengths the loop is in the middle of its third pass. With looping off that
        // pass plays out: at 2.99 lengths the source still plays, at 3.01 it has ended.
        Step(1, length * 2.5f);
        source.SetLooping(false);
        Step(1, length * 0.49f);
        EXPECT_TRUE(source.IsPlaying());
        Step(1, length * 0.02f);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, ADamagedSoundIsAnErrorThatNamesTheFile)
{
    const std::string good = Beep();
    // Blanks the start of the setup header but leaves the page checksums as they were, so they no
    // longer match.
    const std::string brokenCodebooks = std::string(good).replace(good.find("\x05vorbis"), 16, 16, '\0');
    // Lengths in the comments that run past their packet, which the decoder would believe.
    const std::size_t nameLength = good.find("\x03vorbis") + 7;
    // The vendor string follows its own 4-byte length, and the comment count follows the string.
    // Only the lowest byte of the length is read, which holds for a string shorter than 256 bytes.
    const std::size_t commentCount = nameLength + 4 + static_cast<unsigned char>(good[nameLength]);
    const std::string longName = WithChecksumsMended(std::string(good).replace(nameLength, 4, 4, '\xff'));
    // The length of 4 is given because the literal starts with zero bytes. Read as little-endian
    // it claims 0x40000000 comments.
    const std::string manyComments =
        WithChecksumsMended(std::string(good).replace(commentCount, 4, std::string_view("\0\0\0\x40", 4)));
    // Besides the three edited files: an empty one, plain junk, one cut off within its first bytes
    // and one that lacks only its last byte.
    for (const std::string& bytes : {std::string(), std::string(200, 'x'), good.substr(0, 20),
             good.substr(0, good.size() - 1), brokenCodebooks, longName, manyComments}) {
        WriteAsset("Sounds/Bad.ogg", bytes);
        EXPECT_THAT([] { Clip("Sounds/Bad"); }, ThrowsMessage<AssetError>(HasSubstr("Sounds/Bad.ogg")));
    }
}

TEST_F(AudioTest, ASoundThatPassesItsChecksumsButCannotBeDecodedIsAnErrorAndKeepsTimeInSilence)
{
    std::string brokenCodebooks = Beep();
    brokenCodebooks.replace(brokenCodebooks.find("\x05vorbis"), 16, 16, '\0');
    // With matching checksums the same damage gets past loading and is only met by the decoder.
    WriteAsset("Sounds/Broken.ogg", WithChecksumsMended(brokenCodebooks));
    AudioSource& source = CreateSource("Sounds/Broken");
    EXPECT_LT(Hear(source).x, 1e-4f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Sounds/Broken.ogg"), HasSubstr("cannot be decoded"))));
}

}
