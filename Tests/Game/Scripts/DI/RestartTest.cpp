/*
 * Checks what a scene reload clears and what it keeps. Each test opens the scene, changes state or
 * leaves work running, calls Reload and then steps time, so that anything left over from before
 * has a chance to show itself.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioMixer.h"
#include "Game/Scripts/Camerawork/CutsceneSkipFader.h"
#include "Game/Scripts/Camerawork/Letterbox.h"
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"
#include "Game/Scripts/Integrations/Ads/IAds.h"
#include "Game/Scripts/Sounds/ISoundConfiguration.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"
#include "Tests/Support/ProjectTest.h"

namespace Tests {

using RestartTest = ProjectTest;

TEST_F(RestartTest, NothingOfACutsceneIsLeftBehind)
{
    Open();
    // Both references are used again after Reload, so these two objects have to outlive the scene.
    auto& letterbox = Resolve<Letterbox>();
    auto& skip = Resolve<CutsceneSkipInterface>();
    Resolve<FullscreenInteraction>().BeginInteraction("Cutscene");
    Resolve<Fader>().Show(0).Detach();
    Resolve<CutsceneSkipFader>().Show(1).Detach();
    // No step lies between these timed calls and Reload, so they are all still running when the
    // scene goes.
    letterbox.ShowLetterbox(0.5f).Detach();
    skip.Show(1).Detach();

    Reload();
    StepFor(2);

    EXPECT_FALSE(Resolve<FullscreenInteraction>().IsInteracting());
    EXPECT_FALSE(letterbox.IsDisplayed());
    EXPECT_FALSE(letterbox.Object().IsActive());
    EXPECT_FALSE(skip.Object().IsActive());
    EXPECT_EQ(Resolve<Fader>().Alpha(), 0);
    // A fader that survived beside a freshly loaded one would make two.
    EXPECT_EQ(Count<Fader>(), 1u);
}

TEST_F(RestartTest, VolumesComeBackUnlessSoundIsSwitchedOff)
{
    Open();
    const auto& mixer = Service<AssetLibrary>().Load<AudioMixer>("Configs/Sounds/MasterMixer");
    for (const bool soundOn : {true, false}) {
        Resolve<ISoundConfiguration>().ToggleSound(soundOn);
        Resolve<ISoundPlayer>().AdjustVolume(ESoundSource::Gameplay, 0.3f);
        Resolve<ISoundPlayer>().Mute(ESoundSource::Master);
        StepFor(0.1f);
        Reload();
        StepFor(0.5f);
        // Gameplay was set to 0.3 and Master muted before the reload. Both return to 0, except
        // that Master goes to -100 while sound is switched off.
        EXPECT_NEAR(Service<Audio>().GroupVolume(*mixer.FindExposed("GameplayVolume")), 0, 0.01f);
        EXPECT_NEAR(Service<Audio>().GroupVolume(*mixer.FindExposed("MasterVolume")), soundOn ? 0 : -100, 0.01f);
    }
}

TEST_F(RestartTest, AnAdClosesThenRewardsButNeverAnswersIntoAnotherScene)
{
    Open();
    std::string answers;
    const auto request = [&] {
        Resolve<IAds>().ShowRewarded([&] { answers += "closed "; }, [&] { answers += "reward"; });
    };

    request();
    Reload();
    // Long enough for a live request, which answers between 0.25 and 0.35 seconds, so silence
    // means the reload dropped both callbacks.
    StepFor(1);
    EXPECT_EQ(answers, "");

    request();
    StepFor(0.25f);
    EXPECT_EQ(answers, "");
    StepFor(0.1f);
    // One string records both callbacks, so it proves their order as well as that each ran once.
    EXPECT_EQ(answers, "closed reward");
}

}
