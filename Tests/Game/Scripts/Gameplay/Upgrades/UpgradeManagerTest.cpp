/*
 * Plays the level-up loop: coins raise the level, the manager rolls cards, the window shows them,
 * and the answer raises upgrade levels that are saved and loaded again. Helpers earn exactly one
 * level, read the visible cards and wait for the window to close, so a test can repeat the cycle
 * or disturb it with fast taps, rerolls, take-all, new screen shapes or damaged saves. Counting
 * all levels owned shows whether an answer was given once, twice or not at all. The first offer is
 * a fixed preset of Attack, Ricochet and AttackSpeed unless the save marks it as used, and several
 * tests rely on that order. The last test does the same for the window that gives a gun.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeManager.h"

#include "Engine/Platform/Device.h"
#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Gameplay/GameplayManager.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionCard.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradesConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponUnlockWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponsConfig.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Tests/Support/GameplayTest.h"

#include <set>

namespace Tests {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class UpgradeManagerTest : public GameplayTest {
protected:
    static UpgradeManager& Manager() { return Resolve<UpgradeManager>(); }
    static UpgradeSelectionWindow& Window() { return Resolve<UpgradeSelectionWindow>(); }
    static UIButton& Card(int index) { return Window().Cards()[index]->BaseButton(); }

    static const UpgradeConfig& Upgrade(const std::string& name)
    {
        return Service<AssetLibrary>().Load<UpgradeConfig>("Configs/Upgrades/" + name);
    }

    static int LevelOf(const std::string& name) { return Manager().GetUpgradeLevel(Upgrade(name)); }

    // Adds up the whole pool, so a level given to the wrong upgrade or given twice shows in the
    // total.
    static int LevelsOwned()
    {
        int sum = 0;
        for (const UpgradeConfig* config : Resolve<UpgradesConfig>().UpgradeConfigPool)
            sum += Manager().GetUpgradeLevel(*config);
        return sum;
    }

    static std::vector<std::string> Offer()
    {
        std::vector<std::string> names;
        for (const auto& card : Window().Cards()) {
            if (card->Object().IsActive())
                names.push_back(card->DisplayedUpgrade()->Name());
        }
        return names;
    }

    void EarnLevel()
    {
        // The price changes with the level, so it is read anew each time.
        Resolve<Wallet>().AddCurrency(ECurrency::Coin, Manager().RequiredScore());
        StepFor(0.6f);
    }

    void AwaitClose()
    {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([] { return !Window().Object().IsActive(); }, 1));
        Step(2);
    }

    void TakeFirstCard()
    {
        Tap(EKey::Digit1);
        AwaitClose();
    }
};

TEST_F(UpgradeManagerTest, OffersThePresetOnceAndNeverTheSameCardTwiceRunning)
{
    LaunchWithoutStory();
    std::vector<std::string> previous;
    for (int level = 0; level < 25; ++level) {
        EarnLevel();
        const std::vector<std::string> offer = Offer();
        ASSERT_EQ(std::set(offer.begin(), offer.end()).size(), 3u);
        if (level == 0)
            EXPECT_THAT(offer, ElementsAre("Attack", "Ricochet", "AttackSpeed"));

        // Must be gathered before a card is taken, as it decides below which of the two extra
        // buttons is allowed.
        bool hasRare = false;
        for (const std::string& name : offer) {
            EXPECT_THAT(previous, Not(Contains(name)));
            EXPECT_LT(LevelOf(name), Upgrade(name).MaxLevel());
            EXPECT_NE(name, "Heal") << "at full health";
            hasRare |= Upgrade(name).Rarity == EUpgradeRarity::Rare;
        }
        const bool takeAll = Window().TakeAllButton().Object().IsActive();
        // Exactly one of the two buttons is shown: unequal flags rule out both and neither.
        EXPECT_NE(takeAll, Window().RerollButton().Object().IsActive());
        // The first offer has the reroll and the second has take-all. Later offers without a rare
        // card have the reroll again, and with a rare card either may come, so that case is left
        // unchecked.
        if (level < 2 || !hasRare)
            EXPECT_EQ(takeAll, level == 1) << level;

        previous = offer;
        TakeFirstCard();
    }
    EXPECT_EQ(LevelsOwned(), 25);
}

TEST_F(UpgradeManagerTest, TheCardsStayOnTheScreenWhateverItsShapeBecomes)
{
    options.screenSize = {1280, 720};
    Relaunch();
    LaunchWithoutStory();
    EarnLevel();
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(800, 780), Vec2i(540, 960)}) {
        Service<Device>().SetScreenSize(size);
        Step();
        // The first card is the leftmost and the last the rightmost, so checking their outer edges
        // covers the row.
        EXPECT_GT(Card(0).Transform().ScreenRect().position.x, 0) << size.x;
        EXPECT_LT(Card(2).Transform().ScreenRect().Max().x, size.x) << size.x;
    }
}

TEST_F(UpgradeManagerTest, OnAPhoneEveryButtonLiesAboveTheSteeringThumb)
{
    options.mobile = true;
    options.screenSize = PhoneScreens.front();
    Relaunch();
    LaunchWithoutStory();
    EarnLevel();
    for (const Vec2i& size : PhoneScreens) {
        Service<Device>().SetScreenSize(size);
        Step();
        // Only one of the last two buttons is visible at a time, but both positions are checked.
        for (const UIButton* button :
            {&Card(0), &Card(1), &Card(2), &Window().RerollButton(), &Window().TakeAllButton()})
            EXPECT_TRUE(IsAboveTheSteeringThumb(*button));
    }
}

TEST_F(UpgradeManagerTest, LowHealthPutsARescueFirst)
{
    LaunchWithoutStory();
    // Without this the fixed preset would be offered and health would play no part.
    Resolve<ISaveLoad>().Save("RolledFirstUpgrade", true);
    Player().Health().DealDamage(65, EDamageType::Regular);
    EarnLevel();
    EXPECT_THAT(Offer().front(), testing::AnyOf("Heal", "Godmode"));
}

TEST_F(UpgradeManagerTest, FastTapsNeverGiveMoreThanOneAnswer)
{
    options.mobile = true;
    Relaunch();
    LaunchWithoutStory();

    // A finger on every card, and all lifted together.
    EarnLevel();
    // All three fingers go down in one step and up in the next, so three cards receive a tap in
    // the same frame.
    for (const ETouchPhase phase : {ETouchPhase::Began, ETouchPhase::Ended}) {
        for (int i = 0; i < 3; ++i)
            Service<Input>().Post(TouchEvent{i, phase, Card(i).Transform().ScreenRect().Center()});
        Step();
    }
    AwaitClose();
    EXPECT_EQ(LevelsOwned(), 1);

    // A card in the instant between the closing of the take-all ad and its reward.
    EarnLevel();
    // This is the second offer, the one that shows take-all.
    Click(Window().TakeAllButton());
    const SceneObject& blocker = *Window().Object().Find("Blocker");
    ASSERT_TRUE(blocker.IsActive());
    // Steps of a millisecond catch the moment when the blocker goes, before the reward is given.
    for (int i = 0; i < 1000 && blocker.IsActive(); ++i)
        Step(1, 0.001f);
    Card(0).OnPointerClick({});
    AwaitClose();
    StepFor(0.5f);
    // One level from before and one from the card. A reward that still arrived would add the
    // levels of the whole offer.
    EXPECT_EQ(LevelsOwned(), 2);
}

TEST_F(UpgradeManagerTest, RerollsOnceAndTakesAllOnceHoweverOftenAsked)
{
    LaunchWithoutStory();
    // Presses the button at each step of 4 milliseconds for up to 0.8 seconds, or until the window
    // closes, and returns how many different offers were seen on the way.
    const auto hammer = [this](UIButton& button) {
        std::set<std::vector<std::string>> offers;
        for (int i = 0; i < 200 && Window().Object().IsActive(); ++i) {
            offers.insert(Offer());
            if (button.Object().IsActive())
                button.OnPointerClick({});
            Step(1, 0.004f);
        }
        return offers.size();
    };

    EarnLevel();
    // The offer at the start and the one after the reroll. A second reroll would make it three.
    EXPECT_EQ(hammer(Window().RerollButton()), 2u);
    EXPECT_FALSE(Window().RerollButton().Object().IsActive());
    EXPECT_FALSE(Window().TakeAllButton().Object().IsActive());
    TakeFirstCard();

    EarnLevel();
    hammer(Window().TakeAllButton());
    StepFor(1);
    // One level from the first card, then three from a single take-all.
    EXPECT_EQ(LevelsOwned(), 4);
}

TEST_F(UpgradeManagerTest, AnExhaustedPoolShowsWhatIsLeftAndNeverTrapsThePlayer)
{
    WriteAsset("Configs/UpgradesConfig.yaml", R"(
type: UpgradesConfig
requiredScoreForLevelUps: [10, 20]
usePresetAsFirstUpgrade: true
firstUpgradePreset: [Configs/Upgrades/Attack]
upgradeConfigPool: [Configs/Upgrades/Attack, Configs/Upgrades/Evasion, Configs/Upgrades/Ricochet, Configs/Upgrades/Fury]
)");
    LaunchWithoutStory();
    EarnLevel();
    // The preset names one upgrade where three cards are wanted. That is reported, but the offer
    // still appears with the one card.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("options required 1 vs 3")));
    TakeFirstCard();

    EarnLevel();
    EXPECT_EQ(Offer().size(), 1u);
    Click(Window().TakeAllButton());
    AwaitClose();
    EXPECT_EQ(LevelsOwned(), 2);
    // The score list has two entries, and past its end the last one goes on being used.
    EXPECT_EQ(Manager().RequiredScore(), 20);
    EXPECT_FLOAT_EQ(Manager().GetProgress(), (2 + 1) / (4 + 3.0f));

    // More rounds than there are levels left to take. The window still has to close each time, and
    // the total stops at 5 + 3 + 3 + 5 = 16.
    for (int i = 0; i < 30; ++i) {
        EarnLevel();
        TakeFirstCard();
    }
    EXPECT_EQ(LevelsOwned(), 5 + 3 + 3 + 5);
}

TEST_F(UpgradeManagerTest, StartingLevelsAreNotAddedAgainAndANewGameKeepsOnlyTheLevelCount)
{
    WriteAsset("Configs/PlayerInitialStateConfig.yaml", R"(
type: PlayerInitialStateConfig
weapon: Configs/Weapons/Pistol
upgrades: [Configs/Upgrades/MaxHealth, Configs/Upgrades/SecondWind, Configs/Upgrades/SecondWind]
)");
    LaunchWithoutStory();
    EXPECT_THAT(warnings, Contains("Cant add this upgrade SecondWind, probably max stack is reached"));
    EarnLevel();
    // The third card of the preset is AttackSpeed, whose buff is checked after the relaunch.
    Click(Card(2));
    AwaitClose();

    QuitAndLaunchAgain();
    EXPECT_EQ(Manager().CurrentLevel(), 1);
    // The starting level of MaxHealth is both in the config and in the save, and must count once.
    EXPECT_FLOAT_EQ(Player().Health().MaxHealth(), 125);
    EXPECT_EQ(Player().SimpleBuffs().ValueOr("AttackSpeed", 0), 25);

    Shown<GameplayManager>()->CleanupAndRestart();
    Step();
    // A new game drops the upgrades that were taken but not the number of levels reached.
    EXPECT_EQ(Manager().CurrentLevel(), 1);
    EXPECT_EQ(LevelOf("AttackSpeed"), 0);
}

TEST_F(UpgradeManagerTest, DamagedSavesWarnAndLoadWhatTheyCan)
{
    LaunchWithoutStory();
    Resolve<ISaveLoad>().Save("Upgrades",
        SavedLevels{{"Gone", 1}, {"Regeneration", 99}, {"Evasion", -4}, {"Godmode", 2'000'000'000}, {"Fury", 2}});
    Resolve<ISaveLoad>().Save("PlayerLevel", -3);
    QuitAndLaunchAgain();
    EXPECT_THAT(warnings, Contains("Could not find config with name Gone"));
    EXPECT_EQ(LevelOf("Regeneration"), 3);
    EXPECT_EQ(LevelOf("Evasion"), 0);
    EXPECT_EQ(Player().SimpleBuffs().ValueOr("Attack", 0), 40);
    EXPECT_EQ(Manager().CurrentLevel(), 0);

    for (const char* key : {"Upgrades", "PlayerLevel", "RolledFirstUpgrade"})
        Resolve<ISaveLoad>().Save(key, std::string("of the wrong type"));
    QuitAndLaunchAgain();
    EarnLevel();
    EXPECT_EQ(LevelsOwned(), 0);
    EXPECT_EQ(Offer().size(), 3u);

    Resolve<ISaveLoad>().Save("Upgrades", SavedLevels{{"Ricochet", Upgrade("Ricochet").MaxLevel()}});
    // Brings the preset back while Ricochet, one of its three cards, is already at its most.
    // Another upgrade has to fill that place.
    Resolve<ISaveLoad>().Delete("RolledFirstUpgrade");
    QuitAndLaunchAgain();
    EarnLevel();
    EXPECT_THAT(Offer(), testing::AllOf(testing::SizeIs(3), Not(Contains("Ricochet"))));
}

TEST_F(UpgradeManagerTest, EveryCardHasTextsAndPipsForEveryLevelThatItCanReach)
{
    LaunchWithoutStory();
    for (const UpgradeConfig* config : Resolve<UpgradesConfig>().UpgradeConfigPool) {
        SCOPED_TRACE(config->Name());
        if (config->ShowLevelInfo)
            EXPECT_EQ(config->MaxLevelForDisplay, config->MaxLevel());
        // Upgrades with no level to display are still checked once, at level 1.
        for (int level = 1; level <= std::max(config->MaxLevelForDisplay, 1); ++level) {
            config->ApplyUpgrade(Player(), level);
            // The prefix of a text key is left in the result when the table has no entry for it.
            EXPECT_THAT(config->GetName(level) + config->GetDescription(level), Not(HasSubstr("upgrade_")));
        }
    }
    EXPECT_EQ(Upgrade("Attack").GetDescription(3), "+25% gun damage");
    EXPECT_EQ(Upgrade("ReloadSpeed").GetDescription(1), "Reload 2 times as fast");
}

TEST_F(UpgradeManagerTest, TheWeaponWindowGivesOneGunOrNone)
{
    LaunchWithoutStory();
    WeaponUnlockWindow& window = Resolve<WeaponUnlockWindow>();
    const auto& guns = Resolve<WeaponsConfig>().WeaponConfigPool;
    std::vector<int> taken;
    // In the first round the third digit has no gun, the second takes the gun at index 1, and the
    // first comes too late. In the second round N refuses, so the digit after it must give
    // nothing.
    for (const auto& keys : {std::vector{EKey::Digit3, EKey::Digit2, EKey::Digit1}, {EKey::N, EKey::Digit1}}) {
        window.Show().Detach();
        window.SetData({guns[0], guns[1]}, {[&] { taken.push_back(0); }, [&] { taken.push_back(1); }});
        StepFor(0.5f);
        for (const EKey key : keys)
            Tap(key);
        StepFor(0.5f);
        EXPECT_FALSE(window.Object().IsActive());
    }
    EXPECT_THAT(taken, ElementsAre(1));
}

}
