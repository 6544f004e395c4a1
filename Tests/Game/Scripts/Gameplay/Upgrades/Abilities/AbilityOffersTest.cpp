/*
 * Follows ability offers from the chest or the direct request, through the window and its cards,
 * to the stacks the player owns and the save that brings them back. The manager queues requests
 * and the window shows one at a time, so most tests ask for an offer, step the game until it is
 * up, answer by key or click, and wait for it to close before going on. Requests are detached
 * because they finish only over later frames. The first offer is a fixed preset unless the save
 * says it was already given, which is why tests of rolled offers set that flag first.
 */
#include "Engine/Platform/Device.h"
#include "Engine/Ui/Text.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfigPool.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferCard.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferPickup.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusLayout.h"
#include "Game/Scripts/Integrations/Language/PredefinedLanguageProvider.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Game/Scripts/Localization/Localizer.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Tests/Support/AbilityTest.h"

#include <set>

namespace Tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AbilityOffersTest : public AbilityTest {
protected:
    static AbilityOfferWindow& Window() { return Resolve<AbilityOfferWindow>(); }
    // Marks the preset as used. It has to be set before the first offer is asked for, or that
    // offer shows the fixed pair.
    static void SkipPreset() { Resolve<ISaveLoad>().Save("RolledFirstAbility", true); }

    static std::vector<const AbilityConfig*> Offered()
    {
        std::vector<const AbilityConfig*> offered;
        for (const Ref<AbilityOfferCard>& card : Window().Cards()) {
            // Cards without an offer stay in the window but inactive. The order is kept, so the
            // key for digit n takes element n - 1.
            if (card->Object().IsActive())
                offered.push_back(card->Offered());
        }
        return offered;
    }

    /// As "Name x stacks", in order.
    static std::vector<std::string> Owned()
    {
        std::vector<std::string> owned;
        for (const Ability* ability : User().GetActiveAbilities())
            owned.push_back(fmt::format("{} x {}", ability->GetConfig().Name(), ability->Stacks));
        return owned;
    }

    void Offer(int count, bool isAd)
    {
        Manager().ShowOfferWindow(count, isAd).Detach();
        // Gives the window time to come up before a test presses anything.
        StepFor(0.6f);
    }

    // False means that the offer was still up after 2 seconds, so the result must be checked
    // before another offer is made.
    [[nodiscard]] bool AwaitClosed()
    {
        return StepUntil([] { return !Manager().OfferIsDisplayed(); }, 2);
    }
};

TEST_F(AbilityOffersTest, ChestOpensOnlyOnAFreshContactAfterItUnlocksAndItsGrantSurvivesARelaunch)
{
    Begin();
    Manager().CreateAbilityOffer(false);
    const Ref<AbilityOfferPickup> chest = Manager().ActiveOffers().front();
    EXPECT_LE(Distance(chest->Position(), OpenGround), 7);

    StepFor(2.6f);
    EXPECT_TRUE(chest->Object().Find("Locked")->IsActive());
    // The player steps on while the chest is locked. It unlocks under them, yet stays shut, since
    // that contact began too early.
    PutPlayerAt(chest->Position());
    StepFor(2);
    ASSERT_TRUE(chest);
    EXPECT_FALSE(chest->Object().Find("Locked")->IsActive());

    // Leaving ends the old contact, and coming back starts the one that opens the chest.
    PutPlayerAt({-13, 0, 8});
    Step(2);
    PutPlayerAt(chest->Position());
    StepFor(1.5f);
    // The reference turns false once the chest is destroyed.
    EXPECT_FALSE(chest);
    EXPECT_THAT(Manager().ActiveOffers(), IsEmpty());
    EXPECT_THAT(Offered(), ElementsAre(&ConfigOf("Chainsaw"), &ConfigOf("DroneBuddy")));

    // Takes the second card, so the relaunch below must bring back DroneBuddy and not Chainsaw.
    Tap(EKey::Digit2);
    ASSERT_TRUE(AwaitClosed());
    Step(2);
    QuitAndLaunchAgain();
    EXPECT_THAT(Owned(), ElementsAre("DroneBuddy x 1"));
    EXPECT_TRUE(Resolve<ISaveLoad>().Load("RolledFirstAbility", false));
}

TEST_F(AbilityOffersTest, TwoOffersOfOneFrameComeInTurnAndEachGrantsOnce)
{
    Begin();
    Manager().ShowOfferWindow(2, false).Detach();
    // Asked in the same frame, so it has to wait until the first offer is answered instead of
    // replacing its cards.
    Manager().ShowOfferWindow(1, true).Detach();
    StepFor(2);
    ASSERT_EQ(Offered().size(), 2u);
    EXPECT_FALSE(Window().RejectButton().Object().IsActive());

    // Two fingers in one frame, before the blocker can help.
    Window().Cards()[0]->BaseButton().OnPointerClick({});
    Window().Cards()[1]->BaseButton().OnPointerClick({});
    EXPECT_THAT(Owned(), ElementsAre("Chainsaw x 1"));
    EXPECT_THAT(Resolve<ISaveLoad>().LoadOrDefault("Abilities", SavedNames()), ElementsAre("Chainsaw"))
        << "stored before the window has gone";

    StepFor(1);
    ASSERT_EQ(Offered().size(), 1u);
    EXPECT_EQ(Resolve<FullscreenInteraction>().CurrentInteractor(), "AbilityOffer");
    const AbilityConfig& bonus = *Offered().front();
    // The bonus may be an ability that is already owned, so the test compares with the count
    // before and not with 1.
    const int stacksBefore = User().StacksOf(bonus);
    // Many quick presses on the same card must still grant a single stack.
    for (int i = 0; i < 20; ++i)
        Tap(EKey::Digit1);
    StepFor(1);

    EXPECT_EQ(User().StacksOf(bonus), stacksBefore + 1);
    EXPECT_FALSE(Manager().OfferIsDisplayed());
    EXPECT_FALSE(Resolve<FullscreenInteraction>().IsInteracting());
}

TEST_F(AbilityOffersTest, OnAPhoneEveryButtonLiesAboveTheSteeringThumb)
{
    options.mobile = true;
    options.screenSize = PhoneScreens.front();
    Relaunch();
    Begin();
    SkipPreset();
    // A bonus offer, which can be rejected after a while, and then two to choose from.
    for (const auto& [count, isAd] : {std::pair(1, true), std::pair(2, false)}) {
        Offer(count, isAd);
        // Together with the wait inside the offer this makes 2 seconds, enough for the reject
        // button to appear on the bonus offer.
        StepFor(1.4f);
        // The window stays open while the screen changes, so the step after each new size has to
        // lay the buttons out again.
        for (const Vec2i& size : PhoneScreens) {
            Service<Device>().SetScreenSize(size);
            Step();
            std::vector<const UIButton*> buttons;
            for (const Ref<AbilityOfferCard>& card : Window().Cards()) {
                if (card->Object().IsActive())
                    buttons.push_back(&card->BaseButton());
            }
            if (Window().RejectButton().Object().IsActive())
                buttons.push_back(&Window().RejectButton());
            EXPECT_EQ(buttons.size(), 2u) << "a card and \"Reject\", or two cards";
            for (const UIButton* button : buttons)
                EXPECT_TRUE(IsAboveTheSteeringThumb(*button));
        }
        // Closes without an answer, so that the next kind of offer is not left waiting behind this
        // one.
        Window().Close().Detach();
        ASSERT_TRUE(AwaitClosed());
    }
}

TEST_F(AbilityOffersTest, AdOfferCanBeRejectedAfterAWhileAndALateRewardThenGrantsNothing)
{
    Begin();
    SkipPreset();
    Offer(1, true);
    // Pressed too early: rejecting is not yet possible, and the offer must still be up 1.4 seconds
    // later.
    Tap(EKey::N);
    StepFor(1.4f);
    ASSERT_TRUE(Manager().OfferIsDisplayed());

    Manager().ShowOfferWindow(2, false).Detach();
    // Starts the ad for the reward, and the click on reject ends the offer before that reward
    // arrives. The queued offer with two cards then takes its place.
    Tap(EKey::Digit1);
    Click(Window().RejectButton());
    StepFor(1);

    EXPECT_THAT(Owned(), IsEmpty());
    EXPECT_EQ(Offered().size(), 2u);
}

TEST_F(AbilityOffersTest, RollsRespectActsMaximaAndOneDefenceAnOffer)
{
    Begin();
    SkipPreset();
    // Turret is now at its most stacks, so it must not be rolled any more.
    Grant("Turret", 2);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        Manager().ShowOfferWindow(2, false).Detach();
        // Read without a step in between, so the cards have to be filled as soon as the offer is
        // requested.
        const auto offer = Offered();
        ASSERT_EQ(offer.size(), 2u);
        EXPECT_NE(offer[0], offer[1]);
        EXPECT_FALSE(offer[0]->Type == EAbilityType::Defensive && offer[1]->Type == EAbilityType::Defensive);
        seen.insert({offer[0]->Name(), offer[1]->Name()});
        Window().Close().Detach();
        ASSERT_TRUE(AwaitClosed());
    }
    // The set is sorted by name, hence the alphabetical order. Sixty offers of two make it very
    // unlikely that one of the six is missed by chance.
    EXPECT_THAT(seen, ElementsAre("Chainsaw", "DroneBuddy", "Firebelt", "Grenade", "Helmet", "PassiveIncome"));
}

TEST_F(AbilityOffersTest, StacksAreSavedAndLoadingOnlyRaisesThem)
{
    // Written before the launch so that the player starts with it. Helmet is listed twice but
    // holds one stack, which gives the warning checked below.
    WriteAsset("Configs/PlayerInitialStateConfig.yaml",
        "{type: PlayerInitialStateConfig, weapon: Configs/Weapons/Pistol,"
        " abilities: [Configs/Abilities/Grenade, Configs/Abilities/Helmet, Configs/Abilities/Helmet]}");
    Begin();
    EXPECT_THAT(warnings, testing::Contains("Cant add this ability Helmet, probably max stack is reached"));
    Grant("Chainsaw", 3);
    Grant("Grenade");
    Manager().Save();
    QuitAndLaunchAgain();
    // Grenade has one starting stack and one granted. The save holds 2, and adding the starting
    // stack again would give 3.
    EXPECT_THAT(Owned(), ElementsAre("Grenade x 2", "Helmet x 1", "Chainsaw x 3"));

    // The unknown name and the empty entry are skipped. Grenade is saved once and also given at
    // the start, so it stays at 1, while Turret is added behind the starting abilities.
    Resolve<ISaveLoad>().Save("Abilities", SavedNames{"Turret", "Missing", std::nullopt, "Grenade"});
    QuitAndLaunchAgain();
    EXPECT_THAT(Owned(), ElementsAre("Grenade x 1", "Helmet x 1", "Turret x 1"));
    EXPECT_THAT(warnings, testing::Contains("Could not find ability config Missing"));

    Manager().ResetSave();
    QuitAndLaunchAgain();
    EXPECT_THAT(Owned(), ElementsAre("Grenade x 1", "Helmet x 1"));
}

TEST_F(AbilityOffersTest, AdChestsComeOneAtATimeAnIntervalOfGameTimeApart)
{
    Begin();
    SkipPreset();
    Manager().BeginSpawningAdOffers(2).Detach();
    StepFor(1.9f);
    EXPECT_THAT(Manager().ActiveOffers(), IsEmpty());
    // Nearly 8 seconds have passed at an interval of 2, but no second chest comes while the first
    // one waits.
    StepFor(6);
    ASSERT_EQ(Manager().ActiveOffers().size(), 1u);

    Manager().ActiveOffers().front()->OpenChest();
    // These seconds must not count towards the next chest, since an offer is on the screen. Only
    // after the rejection does the interval of 2 run: nothing at 1.9, one chest at 2.9.
    StepFor(5);
    EXPECT_EQ(Offered().size(), 1u);
    Tap(EKey::N);
    StepFor(1.9f);
    EXPECT_THAT(Manager().ActiveOffers(), IsEmpty());
    StepFor(1);
    EXPECT_EQ(Manager().ActiveOffers().size(), 1u);
}

TEST_F(AbilityOffersTest, EveryCardIsTranslatedAndReadableInBothLanguages)
{
    constexpr float smallestReadableSize = 34;
    Begin();
    for (const ELanguage language : {ELanguage::English, ELanguage::Russian}) {
        const PredefinedLanguageProvider provider(language);
        // Provider and localizer live for the whole pass, so all cards of one language are filled
        // while they exist.
        const Localizer localizer(Service<AssetLibrary>().Load<LocalizationTable>("Texts/LocalizationTable"), provider);
        for (const AbilityConfig* config : Resolve<AbilityConfigPool>().Abilities) {
            Window().OfferAbility({config}, {[] { }}, false).Detach();
            Step();
            for (const char* path : {"Face/Name", "Face/Description"}) {
                Text& text = *Window().Cards().front()->Object().Find(path)->GetComponent<Text>();
                // A text that still begins with the key's prefix was not found in the table.
                EXPECT_THAT(text.Value(), testing::Not(testing::StartsWith("ability_")));
                EXPECT_GE(text.Layout().FontSize(), smallestReadableSize) << text.Value();
            }
            Window().Close().Detach();
            ASSERT_TRUE(AwaitClosed());
        }
    }
}

TEST_F(AbilityOffersTest, StatusIconsCountStacksAndTheirTooltipsLingerOnAPhone)
{
    options.mobile = true;
    Relaunch();
    Begin();
    Grant("Helmet");
    Grant("Chainsaw", 3);
    auto& layout = Template<AbilityStatusLayout>::Load("Templates/Ui/AbilityStatusLayout")
                       .Instantiate(&Create("components: {Canvas: {sortOrder: 400}}"));
    layout.UpdateDisplay(User().GetActiveAbilities());
    // A second update with the same abilities must reuse the icons: two children are expected, not
    // four.
    layout.UpdateDisplay(User().GetActiveAbilities());
    Step(2);
    ASSERT_EQ(layout.Object().Children().size(), 2u);
    SceneObject& helmet = *layout.Object().Children()[0];
    SceneObject& saw = *layout.Object().Children()[1];
    // A single stack shows no number.
    EXPECT_FALSE(helmet.Find("Tile/Stacks")->IsActive());
    EXPECT_EQ(saw.Find("Tile/Stacks")->GetComponent<Text>()->Value(), "3");

    Click(helmet);
    StepFor(1.5f);
    EXPECT_TRUE(helmet.Find("Tooltip")->IsActive());
    // Opening one tooltip closes the other at once, while one left alone is still there after 1.5
    // seconds and gone after 2.3.
    Click(saw);
    StepFor(0.3f);
    EXPECT_FALSE(helmet.Find("Tooltip")->IsActive());
    EXPECT_TRUE(saw.Find("Tooltip")->IsActive());
    StepFor(2);
    EXPECT_FALSE(saw.Find("Tooltip")->IsActive());
}

}
}
