/*
 * Runs the boot and intro scenes up to the switch to Gameplay, and relaunches with and without the
 * editor option to see which language texts come out in. The scene tests step time until the
 * scene's name or an object's state shows the change.
 */
#include "Game/Scripts/Intro/GameStartSelection.h"
#include "Game/Scripts/Localization/Localizer.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Tests/Support/ProjectTest.h"

namespace Tests {

using StartUpTest = ProjectTest;

TEST_F(StartUpTest, TheBootScreenFillsItsBarAndLingersBeforeTheGame)
{
    Open("Boot");
    const UIBar& bar = *Service<Scene>().Find<UIBar>();
    EXPECT_EQ(bar.Value(), 0);
    ASSERT_TRUE(StepUntil([&] { return !bar.Object().IsActive(); }));
    EXPECT_EQ(bar.Value(), 1);

    // Time counts from the moment the bar's object goes inactive: still Boot after 0.9 seconds,
    // Gameplay after 1.1.
    StepFor(0.9f);
    EXPECT_EQ(Service<Scene>().Name(), "Boot");
    StepFor(0.2f);
    EXPECT_EQ(Service<Scene>().Name(), "Gameplay");
}

TEST_F(StartUpTest, TheIntroWaitsForAChoiceAndKeepsIt)
{
    Open("Intro");
    SceneObject& selection = Service<Scene>().Find<GameStartSelection>()->Object();
    StepFor(0.9f);
    EXPECT_FALSE(selection.IsActive());
    StepFor(3);
    ASSERT_EQ(Service<Scene>().Name(), "Intro");

    Click(*selection.Find("Buttons/Boss"));
    Step(2);
    EXPECT_EQ(Service<Scene>().Name(), "Gameplay");
    EXPECT_EQ(Resolve<GameStart>().GameStartOptions, EGameStartOptions::Boss);
}

TEST_F(StartUpTest, OnlyTheEditorSpeaksTheConfiguredLanguage)
{
    // Russian is configured for both passes, so the editor option is all that differs between
    // them.
    WriteAsset("Configs/PlayerInitialStateConfig.yaml", "{type: PlayerInitialStateConfig, editorLanguage: Russian}");
    for (const auto& [editor, title] : {std::pair(false, "Settings"), std::pair(true, "Настройки")}) {
        options.editor = editor;
        Relaunch();
        Open();
        EXPECT_EQ(Localizer::Translate("settings_title"), title);
        std::string text;
        EXPECT_FALSE(Localizer::TryGetLocalization("unknown", text));
        // A failed lookup still fills the output, with the key itself.
        EXPECT_EQ(text, "unknown");
    }
}

}
