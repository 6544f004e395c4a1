/*
 * Opens the settings window with the Escape key and checks how it shares the fullscreen lock,
 * survives a reversed close and reflects the stored switches. The window takes the lock under its
 * own name while it shows. Another holder's lock therefore keeps it shut, and only its own lock
 * may be released when it hides.
 */
#include "Game/Scripts/Settings/GameSettings.h"

#include "Engine/Ui/UiSystem.h"
#include "Game/Scripts/Effects/IHapticConfiguration.h"
#include "Game/Scripts/Sounds/ISoundConfiguration.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"
#include "Game/Scripts/Utils/UserInterface/UIToggleImage.h"
#include "Tests/Support/ProjectTest.h"

namespace Tests {

class GameSettingsTest : public ProjectTest {
protected:
    GameSettings& CreateSettings() { return CreateOnCanvas<GameSettings>("Templates/Ui/GameSettings"); }

    void PressEscape()
    {
        Send(KeyEvent{EKey::Escape, true});
        Send(KeyEvent{EKey::Escape, false});
        // Gives the window time to finish opening or closing before the caller looks at it.
        StepFor(1);
    }
};

TEST_F(GameSettingsTest, EscapeOpensAndClosesItWithoutTouchingAnotherHoldersLock)
{
    Open();
    GameSettings& settings = CreateSettings();
    auto& lock = Resolve<FullscreenInteraction>();

    PressEscape();
    EXPECT_TRUE(settings.IsShowing());
    EXPECT_EQ(lock.CurrentInteractor(), "Settings");
    PressEscape();
    EXPECT_FALSE(settings.IsShowing());
    EXPECT_FALSE(lock.IsInteracting());

    lock.BeginInteraction("LevelUp");
    PressEscape();
    EXPECT_FALSE(settings.IsShowing());
    // Hiding a window that is not showing must leave the lock with its present holder.
    settings.Hide();
    EXPECT_EQ(lock.CurrentInteractor(), "LevelUp");
}

TEST_F(GameSettingsTest, ReopenedWhileClosingItStaysOnScreen)
{
    Open();
    GameSettings& settings = CreateSettings();
    PressEscape();
    // No frame passes between the two calls, so the show arrives while the hide is still under
    // way. A second later the window must still be clickable, which fails if the earlier hide runs
    // to its end.
    settings.Hide();
    settings.Show();
    StepFor(1);
    EXPECT_TRUE(Service<UiSystem>().CanBeClicked(*settings.Object().Find("Window/Panel/Close")));
}

TEST_F(GameSettingsTest, TheSwitchesShowTheRealStateAfterARestart)
{
    Open();
    const auto openSwitches = [&]() -> SceneObject& {
        SceneObject& switches = *CreateSettings().Object().Find("Window/Panel/Switches");
        PressEscape();
        return switches;
    };
    Click(*openSwitches().Find("Sound"));
    EXPECT_FALSE(Resolve<ISoundConfiguration>().IsSoundEnabled());

    Reload();
    // Needs a new window, because the point is what a freshly built one reads from the saved
    // configuration: sound off from the click before the reload, vibration on.
    SceneObject& switches = openSwitches();
    EXPECT_TRUE(switches.Find("Sound/Icon")->GetComponent<UIToggleImage>()->IsOff());
    EXPECT_TRUE(switches.Find("Vibration/Icon")->GetComponent<UIToggleImage>()->IsOn());

    // One click must turn sound on and the other turn vibration off, so each switch has to start
    // from the real state.
    Click(*switches.Find("Sound"));
    Click(*switches.Find("Vibration"));
    EXPECT_TRUE(Resolve<ISoundConfiguration>().IsSoundEnabled());
    EXPECT_FALSE(Resolve<IHapticConfiguration>().IsHapticsEnabled());
}

}
