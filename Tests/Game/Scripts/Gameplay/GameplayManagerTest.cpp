/*
 * Drives the running game through level-ups, deaths, pauses and offers, and checks when the world
 * stops and when it goes on; further tests cover the victory panel, the wave banner and the
 * timeline. Coins bring a level-up once they reach the price, a heavy blow brings death, and the
 * game clock tells whether the world runs. WorldRuns itself moves the game on by more than 0.8 s,
 * so where a test calls it is part of the scenario.
 */
#include "Game/Scripts/Gameplay/GameplayManager.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeManager.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionWindow.h"
#include "Game/Scripts/Gameplay/UserInterface/LosePanel.h"
#include "Game/Scripts/Gameplay/UserInterface/UpgradeProgressHUD.h"
#include "Game/Scripts/Gameplay/UserInterface/VictoryPanel.h"
#include "Game/Scripts/Gameplay/UserInterface/WaveIncomingNotification.h"
#include "Game/Scripts/Gameplay/UserInterface/ZombieTimelineHud.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Tests/Support/GameplayTest.h"

namespace Tests {

class GameplayManagerTest : public GameplayTest {
protected:
    static void Earn(int coins) { Resolve<Wallet>().AddCurrency(ECurrency::Coin, coins); }
    static int Price() { return Resolve<UpgradeManager>().RequiredScore(); }
    static void Die() { Player().Health().DealDamage(9999, EDamageType::Regular); }

    static std::string TextOf(const Component& root, std::string_view path)
    {
        return root.Object().Find(path)->GetComponent<Text>()->Value();
    }

    /// Lets any window finish opening or closing, and then watches the game clock.
    bool WorldRuns()
    {
        StepFor(0.8f);
        // The clock is read only after the wait, so time that passed while a window was still
        // closing does not count as running.
        const float before = Resolve<GameTimer>().TimeSinceStart();
        Step();
        return Resolve<GameTimer>().TimeSinceStart() > before;
    }
};

TEST_F(GameplayManagerTest, TheExactPriceBuysALevelButNotUnderTheModalLock)
{
    LaunchWithoutStory();
    Earn(Price() - 1);
    EXPECT_TRUE(WorldRuns());
    const UpgradeProgressHUD& hud = *Shown<UpgradeProgressHUD>();
    const UIBar& bar = *hud.Object().GetComponentsInChildren<UIBar>().front();
    // With one coin missing from a price P the bar stands at (P - 1) / P, which is 1 - 1 / P: a
    // price of 10 would give 0.9.
    EXPECT_FLOAT_EQ(bar.Value(), 1 - 1.0f / static_cast<float>(Price()));
    EXPECT_EQ(TextOf(hud, "Level/Number"), "1");

    // The lock is taken before the last coin arrives, so the level is due but cannot open. The
    // world runs on meanwhile, since holding the lock does not pause it by itself.
    Resolve<FullscreenInteraction>().BeginInteraction("Cutscene");
    Earn(1);
    EXPECT_TRUE(WorldRuns());
    Resolve<FullscreenInteraction>().EndInteraction();
    Step();
    // Exactly the price was earned, so nothing is carried over into the next level.
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(TextOf(hud, "Level/Number"), "2");
    EXPECT_FALSE(WorldRuns());

    Tap(EKey::Digit2);
    EXPECT_TRUE(WorldRuns());
    EXPECT_FALSE(Resolve<FullscreenInteraction>().IsInteracting());
}

TEST_F(GameplayManagerTest, SettingsPauseTheWorldAndDebugKeysNeedTheEditor)
{
    LaunchWithoutStory();
    Tap(EKey::Escape);
    EXPECT_FALSE(WorldRuns());
    Tap(EKey::Escape);
    EXPECT_TRUE(WorldRuns());
    Tap(EKey::L);
    EXPECT_TRUE(WorldRuns());

    // The option is set before the relaunch because the running game was started without it; the
    // same key that did nothing above now opens the selection window.
    options.editor = true;
    QuitAndLaunchAgain();
    Tap(EKey::L);
    EXPECT_TRUE(Shown<UpgradeSelectionWindow>());
}

TEST_F(GameplayManagerTest, ALevelUpComesBeforeDeathAndOnlyTheFirstDeathCanBeContinued)
{
    LaunchWithoutStory();
    // This reference outlives a continued death but goes empty once the scene is reloaded, which
    // is how the two outcomes are told apart below.
    const Ref<PlayerUnit> player = Player();
    // The level and the death fall due before the same step. The level-up window has to come
    // first, and the lose panel only after an upgrade is chosen.
    Earn(Price());
    Die();
    EXPECT_FALSE(WorldRuns());
    EXPECT_FALSE(Shown<LosePanel>());
    Tap(EKey::Digit1);
    StepFor(0.5f);
    // Still stopped, but now by the lose panel, which took over when the upgrade window closed.
    EXPECT_FALSE(WorldRuns());

    Click(Shown<LosePanel>()->ContinueButton());
    EXPECT_TRUE(WorldRuns());
    EXPECT_EQ(player->Health().CurrentHealth(), player->Health().MaxHealth());

    Die();
    EXPECT_FALSE(WorldRuns());
    EXPECT_FALSE(Shown<LosePanel>()->ContinueButton().Object().IsActive());
    Tap(EKey::N);
    EXPECT_TRUE(WorldRuns());
    EXPECT_FALSE(player) << "the scene was reloaded";
    EXPECT_FALSE(Shown<LosePanel>());
}

TEST_F(GameplayManagerTest, AKeyHeldThroughALevelUpAndAnOfferSteersAgainOnceTheyClose)
{
    options.editor = true;
    Relaunch();
    LaunchWithoutStory();
    const auto steersRight = [this] {
        const float before = Player().Position().x;
        StepFor(0.5f);
        // Half a second has to carry him more than half a unit, so a slight drift does not pass
        // for steering.
        return Player().Position().x > before + 0.5f;
    };
    // The key goes down once and is not released in this test, so each later check relies on the
    // held state outlasting the windows.
    Send(KeyEvent{EKey::D, true});
    ASSERT_TRUE(steersRight());

    Earn(Price());
    EXPECT_FALSE(steersRight());
    Tap(EKey::Digit1);
    EXPECT_TRUE(steersRight());
    Tap(EKey::O);
    EXPECT_FALSE(steersRight());
    Tap(EKey::Digit1);
    StepFor(0.5f);
    EXPECT_FALSE(Resolve<FullscreenInteraction>().IsInteracting());
    EXPECT_TRUE(steersRight());
}

TEST_F(GameplayManagerTest, ASecondWindThrowsTheCrowdBackAtAnyFrameRate)
{
    // The same blow is played at 20 and at 60 frames a second, and both have to land in the same
    // range of distances.
    for (const float delta : {1.0f / 20, 1.0f / 60}) {
        Relaunch();
        LaunchWithoutStory();
        // With his attacks off, the walker is not shot before the push comes.
        Player().ToggleAutoAttacking(false);
        const auto& walker = EnemyConfig("WalkerA");
        const Vec3 centre = Player().Position();
        // The walker starts about 1.7 units away (1.2 along both axes), so ending between 4 and 8
        // units off can only come from being thrown back.
        const EnemyUnit& enemy = Resolve<EnemyFactory>().Create(walker, centre + Vec3(1.2f, 0, -1.2f), false);
        StepFor(2, delta);

        Player().Health().GiveSecondWind();
        Die();
        StepFor(0.6f, delta);
        EXPECT_THAT(Distance(enemy.Position(), centre), testing::AllOf(testing::Gt(4), testing::Lt(8))) << delta;
    }
}

TEST_F(GameplayManagerTest, ATickHandlerThatThrowsStopsTheWorldForGood)
{
    LaunchWithoutStory();
    Resolve<GameTimer>().GameLoopTick.Subscribe(owner, [](float) { throw std::runtime_error("broken"); });
    EXPECT_FALSE(WorldRuns());
    // WorldRuns steps on for over 0.8 s after the first throw, yet only one error is expected: the
    // handler must not be called again.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(GameplayManagerTest, TheVictoryPanelShowsTheRunAndWaitsForRestart)
{
    LaunchWithoutStory();
    // 25 h 59 min 59.9 s is shown as 01:59:59: the hours wrap round at 24 and the fraction is cut
    // off, not rounded up.
    const Task<EVictoryReaction> answer = Resolve<GameplayFinish>().ManageVictory(25 * 3600 + 59 * 60 + 59.9f, "42");
    StepFor(1);
    const VictoryPanel& panel = *Shown<VictoryPanel>();
    EXPECT_EQ(TextOf(panel, "Panel/Time/Value"), "01:59:59");
    EXPECT_EQ(TextOf(panel, "Panel/Progress/Value"), "42");
    EXPECT_FALSE(answer.IsDone());

    Click(panel.RestartButton());
    Step();
    EXPECT_TRUE(answer.IsDone());
}

TEST_F(GameplayManagerTest, TheWaveBannerComesOntoTheScreenAndGoesByItself)
{
    LaunchWithoutStory();
    WaveIncomingNotification& banner = Resolve<WaveIncomingNotification>();
    const Task<> played = banner.Play();
    StepFor(1);
    EXPECT_TRUE(banner.Object().IsActive());
    EXPECT_TRUE(banner.Object().GetComponentInParent<Canvas>()) << "nothing would draw it";

    EXPECT_TRUE(StepUntil([&] { return played.IsDone(); }));
    EXPECT_FALSE(banner.Object().IsActive());
}

TEST_F(GameplayManagerTest, TimelineMarksDimOncePassedAndAreReplacedByTheNextWave)
{
    LaunchWithoutStory();
    ZombieTimelineHud& timeline = Resolve<ZombieTimelineHud>();
    const auto marks = [&] {
        std::string lit;
        for (const UIToggleImage* icon : timeline.Object().GetComponentsInChildren<UIToggleImage>()) {
            // Inactive icons are skipped, so spare ones left from an earlier, longer set do not
            // appear in the string.
            if (icon->Object().IsActiveSelf())
                lit += icon->IsOn() ? '+' : '-';
        }
        return lit;
    };

    timeline.SetIcons({0.25f, 0.75f}, {1.3f});
    const UIToggleImage& chest = *timeline.Object().GetComponentsInChildren<UIToggleImage>().back();
    EXPECT_GT(chest.Transform().AnchoredPosition().x, 0);
    // A mark at 1.3 lies beyond the bar and is drawn at its right end, as one at 1.0 would be.
    EXPECT_EQ(chest.Transform().AnchoredPosition().x, RectTransform::Of(*chest.Object().Parent()).Size().x);
    // At a fill of 0.5 only the mark at 0.25 is passed, giving "-++". At 1.0 the chest stays lit,
    // because it dims by its own 1.3 and not by the place where it is drawn. Going back to 0.2
    // lights all three again.
    for (const auto& [fill, expected] : {std::pair{0.5f, "-++"}, {1.0f, "--+"}, {0.2f, "+++"}}) {
        timeline.SetFill(fill);
        EXPECT_EQ(marks(), expected) << fill;
    }
    timeline.SetIcons({0.5f}, {});
    EXPECT_EQ(marks(), "+");
}

}
