/*
 * Plays the game's story from chosen acts and checks its order, what it stores, and how it takes
 * deaths, restarts, skips and unusual timing. StartAt stores an act and lets the story resume from
 * it; the fixtures then move the player from place to place and remove enemies, while polling
 * helpers step the game until a condition holds. WatchUntil also answers dialogues, and SweepUntil
 * clears the field on top of that. The helpers with assertions in them are wrapped in
 * ASSERT_NO_FATAL_FAILURE, because a fatal failure leaves only the helper and not the test.
 */
#include "Game/Scripts/Gameplay/Story/FirstStory.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioMixer.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Camerawork/CutsceneSkipFader.h"
#include "Game/Scripts/Gameplay/Effects/OnFloorHintRenderer.h"
#include "Game/Scripts/Gameplay/LevelGoals/BossHealthDisplay.h"
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Maps/MapPart.h"
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitDrop.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Gameplay/Units/WaveInfo.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityManager.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/UserInterface/LosePanel.h"
#include "Game/Scripts/Gameplay/UserInterface/OnScreenHints.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Tests/Support/GameplayTest.h"

namespace Tests {

namespace {

constexpr Vec3 BesideCar{0.8f, 0, 2.1f};
constexpr const char* Wheel = "Map/Junkyard/Body/Wheel";
constexpr const char* Gas = "Map/Graveyard/Body/Gas";
constexpr const char* Motor = "Map/Lab/Body/Engine";

/// The shipped game, started at an act of the story. The test is the stagehand: it puts the player where he has to
/// be and takes enemies away, in place of playing.
class StoryTest : public GameplayTest {
protected:
    static constexpr float CoarseDelta = 1.0f / 20;

    void StartAt(int storedAct)
    {
        Launch("Gameplay");
        // The act is stored between the launch and the first step, so that it is in place when the
        // story begins to run.
        Resolve<ISaveLoad>().Save<int>("StoryAct", storedAct);
        Step();
    }

    /// Puts a short wave of one walker in the place of a shipped one.
    void ShortenWave(const std::string& name, const std::string& offers = "[]")
    {
        // The wave file is written under the name of the shipped one, so this has to happen before
        // the game loads it. Doubled braces are literal ones for fmt.
        WriteAsset(fmt::format("Configs/Waves/{}.yaml", name),
            fmt::format("{{type: WaveInfo, abilityOffers: {}, "
                        "enemiesInWave: [{{enemy: Configs/Enemies/WalkerA, amount: 1, delayBetween: 2}}]}}",
                offers));
    }

    /// As StepUntil, but it answers every dialogue.
    [[nodiscard]] bool WatchUntil(const std::function<bool()>& condition, float seconds = 60)
    {
        // The limit counts simulated time: 60 s at this coarse step are 1200 rounds. The condition
        // is tested before any key is tapped, so a dialogue that is itself awaited is not
        // dismissed.
        for (float time = 0; time < seconds; time += CoarseDelta) {
            if (condition())
                return true;
            if (Resolve<DialogueWindow>().Object().IsActive())
                Tap(EKey::Space);
            Step(1, CoarseDelta);
        }
        return false;
    }

    /// As WatchUntil, and every enemy is taken away as it appears.
    [[nodiscard]] bool SweepUntil(const std::function<bool()>& condition, float seconds = 60)
    {
        return WatchUntil(
            [&] {
                // Enemies go before the condition is asked, so the condition sees an empty field.
                // A wave still runs its course, as enemies can be removed only once they have
                // appeared.
                Units().DisposeAllEnemies();
                return condition();
            },
            seconds);
    }

    static FirstStory& Story() { return Resolve<FirstStory>(); }
    static bool IsFreePlay() { return !Resolve<FullscreenInteraction>().IsInteracting(); }
    static bool IsFighting() { return PlayerAbilityUser::IsActiveCombat; }
    static bool ShowsGoal() { return Resolve<GoalHint>().Object().IsActive(); }
    static std::size_t FloorHints()
    {
        return std::ranges::count_if(Service<Scene>().FindAll<OnFloorHintRenderer>(),
            [](const OnFloorHintRenderer* hint) { return hint->Object().IsActive(); });
    }

    static std::vector<EnemyUnit*> Enemies()
    {
        std::vector<EnemyUnit*> enemies;
        // The player is among the units too; the cast leaves him out.
        for (const Ref<Unit>& unit : Units().GetUnits()) {
            if (auto* enemy = dynamic_cast<EnemyUnit*>(unit.Get()))
                enemies.push_back(enemy);
        }
        return enemies;
    }
};

/// With short waves.
class FirstStoryTest : public StoryTest {
protected:
    FirstStoryTest()
    {
        // Done in the constructor, before a test launches the game. StoryTest itself leaves the
        // waves alone, so its own test reads the shipped ones.
        for (const char* wave : {"Clearing", "Junkyard", "Graveyard", "Lab"})
            ShortenWave(wave);
    }

    static GrabItem& Item(const char* path) { return *InLevel(path).GetComponent<GrabItem>(); }
    static bool IsStored(const std::string& id) { return Resolve<ISaveLoad>().Load(id, false); }
    static bool IsHoodMended() { return InLevel("Car/Chassis/Springs/Shell/HoodMended").IsActive(); }

    /// From the start of the act of that car part to the moment that it is asked for.
    void FightFor(const char* part)
    {
        // The goal can show while a cutscene still runs, so all three conditions are needed before
        // he is moved. Standing at the part then starts the wave, and the goal comes back when the
        // wave is over.
        ASSERT_TRUE(SweepUntil([] { return ShowsGoal() && IsFreePlay() && !Story().IsInCutscene(); }));
        PutPlayerAt(Item(part).Position());
        ASSERT_TRUE(SweepUntil(IsFighting));
        ASSERT_TRUE(SweepUntil([] { return !IsFighting() && ShowsGoal(); }));
    }

    void CarryToCar()
    {
        ASSERT_TRUE(SweepUntil([] { return Player().Grabber().IsHolding(); }));
        // Noted before he is put at the car, because the delivery there moves the story on to the
        // next act.
        const int act = Story().CurrentAct();
        PutPlayerAt(BesideCar);
        ASSERT_TRUE(WatchUntil([act] { return Story().CurrentAct() > act; }, 5));
        StepFor(0.5f);
    }

    /// From the car, where the arena begins.
    void WatchBossIntro()
    {
        PutPlayerAt(BesideCar);
        ASSERT_TRUE(WatchUntil(IsFighting));
        // The boss has to be alone, as the tests address him as the first enemy.
        ASSERT_EQ(Enemies().size(), 1u);
        Enemies()[0]->Drop().Clear();
    }

    void DieAndStartNewGame()
    {
        // This reference goes empty when the old scene is destroyed, which shows that the new game
        // has really replaced it.
        const Ref<FirstStory> story = Story();
        Kill(Player());
        StepFor(3);
        const LosePanel* panel = Service<Scene>().Find<LosePanel>();
        ASSERT_TRUE(panel);
        Click(panel->NewGameButton());
        ASSERT_TRUE(StepUntil([&] { return !story; }));
    }

    void HoldToSkip()
    {
        ASSERT_TRUE(StepUntil([] { return Resolve<CutsceneSkipInterface>().Object().IsActive(); }));
        Service<Input>().Post(KeyEvent{EKey::Space, true});
        // A time scale of 10 marks a skip under way. The key is let go only then, and the skip has
        // to go on without it.
        ASSERT_TRUE(StepUntil([] { return Time::Scale() == 10; }));
        Service<Input>().Post(KeyEvent{EKey::Space, false});
    }

    static float MasterDecibels()
    {
        const auto& mixer = Service<AssetLibrary>().Load<AudioMixer>("Configs/Sounds/MasterMixer");
        return Service<Audio>().GroupVolume(*mixer.FindExposed("MasterVolume"));
    }
};

TEST_F(FirstStoryTest, PlaysSevenActsFromWakingUpToDrivingAway)
{
    StartAt(0);
    // The first act is entered by hand, as it has begun before the subscription is made. The
    // others add themselves as they start.
    std::vector<std::pair<int, int>> actsAndMaps{{Story().CurrentAct(), Story().CurrentMap()}};
    Story().ActStarted.Subscribe(owner, [&] {
        actsAndMaps.emplace_back(Story().CurrentAct(), Story().CurrentMap());
        // By the time an act is announced it must already be stored, so that quitting at this
        // moment resumes there.
        EXPECT_EQ(Story().Load(), Story().CurrentAct());
    });

    ASSERT_TRUE(WatchUntil([] { return Story().CurrentAct() == 1; }));
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(Player().PlayerModel()->Weapon(), EWeaponModel::Pistol);
    EXPECT_FALSE(IsFreePlay());

    ASSERT_TRUE(WatchUntil(IsFreePlay));
    const Ref<SceneObject> pile = InLevel("Map/Clearing/Body/ScrapPile");
    PutPlayerAt(pile->Position() - Axis::Forward * 2.0f);
    // He mines the pile merely by standing near it; the empty reference tells that it is used up.
    ASSERT_TRUE(WatchUntil([&] { return !pile; }));
    StepFor(3);
    EXPECT_FALSE(IsHoodMended()) << "the scrap is still in his pockets";
    PutPlayerAt(BesideCar);
    // Act 2 is the first wave, so from here on the enemies are swept away.
    ASSERT_TRUE(SweepUntil([] { return Story().CurrentAct() == 3; }));
    EXPECT_TRUE(IsHoodMended());

    for (const char* part : {Wheel, Gas, Motor}) {
        // The id is read first, because the item is gone from the scene once it is delivered.
        const std::string id = Item(part).SaveId();
        ASSERT_NO_FATAL_FAILURE(FightFor(part));
        EXPECT_FALSE(IsStored(id));
        ASSERT_NO_FATAL_FAILURE(CarryToCar());
        EXPECT_TRUE(IsStored(id));
    }

    ASSERT_NO_FATAL_FAILURE(WatchBossIntro());
    Enemies()[0]->Health().DealDamage(1e6f, EDamageType::Regular);
    ASSERT_TRUE(WatchUntil([] { return Story().FinishedTheStory(); }));
    // The first three acts share map 1; from act 3 on, each act moves on to the next map.
    EXPECT_EQ(actsAndMaps, (decltype(actsAndMaps){{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}));
    EXPECT_GT(InLevel("Car/Chassis").Position().x, 15);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("[Ads] not init")));
}

TEST_F(FirstStoryTest, AStoredActOutsideTheStoryCountsAsNone)
{
    // The acts run from 0 to 6, so these are the nearest values outside on either side.
    for (const int stored : {-1, 7}) {
        Relaunch();
        // Warnings of the round before are dropped, so each stored value has to cause its own.
        warnings.clear();
        StartAt(stored);
        EXPECT_EQ(Story().CurrentMap(), 1);
        EXPECT_EQ(Story().CurrentAct(), 0);
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("stored act")));
    }
}

TEST_F(FirstStoryTest, ResumingAtTheLabOpensTheWayThereButNotTheGraveyard)
{
    StartAt(5);
    ASSERT_TRUE(WatchUntil(ShowsGoal));
    std::vector<bool> open;
    for (const Ref<MapPart>& part : Resolve<Map>().Parts)
        open.push_back(part->IsActive());
    // The Lab is at index 3 and is reached through parts 0 and 1. The Graveyard at index 2 stays
    // shut, although its act comes before this one.
    EXPECT_EQ(open, (std::vector{true, true, false, true, false}));
    EXPECT_EQ(Resolve<CameraFollowWithOffset>().GetTarget().Get(), &Player().Object());
}

TEST_F(FirstStoryTest, TheFirstWaveCannotBeLost)
{
    StartAt(2);
    // The first blow uses up the second wind. The invincibility is then switched off, so that the
    // later blows really reach the protection under test.
    Player().Health().GiveSecondWind();
    Kill(Player());
    EXPECT_FALSE(Player().Health().HasSecondWind()) << "a second wind goes first";
    Player().Health().ToggleInvincibility(false);
    // Two falls, since a rescue that worked only once would pass with a single one.
    for (int fall = 0; fall < 2; ++fall) {
        Kill(Player());
        StepFor(0.5f);
        EXPECT_FALSE(Service<Scene>().Find<LosePanel>());
        EXPECT_GT(Player().Health().CurrentHealth(), 0);
    }
    EXPECT_EQ(Player().SimpleBuffs().ValueOr("FirstStoryUnkillableDamageMultiplier", 1), 3);
    ASSERT_TRUE(SweepUntil([] { return Story().CurrentAct() == 3; }));
    // The buff must be gone with the wave, or the player would keep the multiplier of 3 for the
    // rest of the story.
    EXPECT_EQ(Player().SimpleBuffs().ValueOr("FirstStoryUnkillableDamageMultiplier", 1), 1);
}

TEST_F(FirstStoryTest, LosingTheFirstWaveRetriesItWithTheHoodMended)
{
    // Written before the launch: with the protection of the first wave left on, he could not die
    // in it and the lose panel would not come.
    WriteAsset("Configs/PlayerInitialStateConfig.yaml",
        "{type: PlayerInitialStateConfig, weapon: Configs/Weapons/Pistol, unkillableOnFirstWave: false}");
    StartAt(2);
    ASSERT_NO_FATAL_FAILURE(DieAndStartNewGame());
    EXPECT_FALSE(IsFighting());
    // The new game resumes at the wave, so the outcome of the skipped scrap act has to be set up
    // without playing it: the hood mended and the pile gone.
    EXPECT_TRUE(IsHoodMended());
    EXPECT_FALSE(InLevel("Map/Clearing/Body/ScrapPile").IsActive());
    ASSERT_TRUE(StepUntil(IsFighting, 3));
    EXPECT_EQ(Story().CurrentAct(), 2);
}

TEST_F(FirstStoryTest, ANewGameDuringADeliveryStoresNothingAndForgetsEarlierParts)
{
    StartAt(3);
    const std::string wheel = Item(Wheel).SaveId();
    const std::string gas = Item(Gas).SaveId();
    ASSERT_NO_FATAL_FAILURE(FightFor(Wheel));
    ASSERT_NO_FATAL_FAILURE(CarryToCar());
    // The wheel is delivered by now and the gas is asked for but not yet at the car, so the death
    // falls between two deliveries.
    ASSERT_NO_FATAL_FAILURE(FightFor(Gas));
    ASSERT_TRUE(IsStored(wheel));

    ASSERT_NO_FATAL_FAILURE(DieAndStartNewGame());
    StepFor(1);
    EXPECT_FALSE(IsStored(wheel));
    EXPECT_FALSE(IsStored(gas));
    // A death this late sends the story back to act 1, unlike one in the first wave, which retries
    // act 2.
    EXPECT_EQ(Story().Load(), 1);
}

TEST_F(FirstStoryTest, APartThatReachesTheCarDuringTheWaveCountsAsDelivered)
{
    StartAt(3);
    const Ref<GrabItem> wheel = Item(Wheel);
    ASSERT_TRUE(SweepUntil(ShowsGoal));
    PutPlayerAt(wheel->Position());
    ASSERT_TRUE(SweepUntil(IsFighting));
    // He leaves for the car while the wave is still on, which FightFor would have waited out.
    PutPlayerAt(BesideCar);
    // The wheel vanishes on arrival, but the act changes only after the wave, so the story has to
    // remember the delivery until then.
    ASSERT_TRUE(StepUntil([&] { return !wheel; }, 1));
    ASSERT_TRUE(SweepUntil([] { return Story().CurrentAct() == 4; }));
    EXPECT_TRUE(InLevel("Car/Chassis/WheelMended").IsActive());
}

TEST_F(FirstStoryTest, AWaveOffersEachChestOnceEvenAtItsLastMoment)
{
    // Replaces the wave written by the constructor. The first offer has no delay and two share the
    // same one, so a count of four shows that none was lost or given twice.
    ShortenWave("Clearing", "[{delayBefore: 0}, {delayBefore: 1}, {delayBefore: 1}, {delayBefore: 3}]");
    StartAt(2);
    ASSERT_TRUE(SweepUntil([] { return Story().CurrentAct() == 3; }));
    EXPECT_EQ(Resolve<AbilityManager>().ActiveOffers().size(), 4u);
}

TEST_F(FirstStoryTest, TheJunkyardsOpeningWaitsForAWindowThatOpenedDuringTheTremor)
{
    StartAt(3);
    // By now the tremor is under way, and a level-up takes the lock before the cutscene does.
    StepFor(3.5f);
    FullscreenInteraction& lock = Resolve<FullscreenInteraction>();
    lock.BeginInteraction("LevelUp");
    StepFor(3);
    EXPECT_EQ(lock.CurrentInteractor(), "LevelUp");
    lock.EndInteraction();
    // Once the window lets go, the waiting cutscene gets the lock within two steps.
    Step(2);
    EXPECT_EQ(lock.CurrentInteractor(), "Cutscene");
}

TEST_F(FirstStoryTest, ASkipRunsThroughTheDialogueToTheFirstGoal)
{
    StartAt(0);
    const Quat playAngle = Euler({50, 0, 0});
    ASSERT_NO_FATAL_FAILURE(HoldToSkip());
    // StepUntil answers no dialogue, unlike WatchUntil, so the skip has to get through them by
    // itself, and within 4 s.
    ASSERT_TRUE(StepUntil(IsFreePlay, 4));
    StepFor(1);
    EXPECT_EQ(Story().CurrentAct(), 1);
    // The skip changed the time scale, the volume and the fader; each has to be back at its normal
    // value, with the camera at its playing angle.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(MasterDecibels(), 0, 0.01f);
    EXPECT_EQ(Resolve<CutsceneSkipFader>().Alpha(), 0);
    EXPECT_EQ(Player().PlayerModel()->Weapon(), EWeaponModel::Pistol);
    EXPECT_LT(Angle(Resolve<CameraFollowWithOffset>().Rotation(), playAngle), 1);
}

TEST_F(FirstStoryTest, ARestartDuringASkipLeavesNothingBehind)
{
    StartAt(6);
    PutPlayerAt(BesideCar);
    ASSERT_NO_FATAL_FAILURE(HoldToSkip());
    Step(10);
    // Makes sure that the restart falls into the middle of a skip, with the sound already faded
    // out.
    ASSERT_LT(MasterDecibels(), -60);
    // The time scale and the mixer's volume do not belong to the scene, so loading it anew does
    // not reset them by itself.
    Service<Scene>().Load("Gameplay");
    StepFor(1.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(MasterDecibels(), 0, 0.01f);
    EXPECT_EQ(Resolve<CutsceneSkipFader>().Alpha(), 0);
    EXPECT_FALSE(Resolve<CutsceneSkipInterface>().Object().IsActive());
}

TEST_F(FirstStoryTest, TheHintToTheGasPointsTheWayThroughTheJunkyardsGateNotIntoTheForestOrItsFence)
{
    StartAt(4);
    ASSERT_TRUE(SweepUntil([] { return ShowsGoal() && IsFreePlay() && !Story().IsInCutscene(); }));
    // Where the hint should point on the screen: from beside the car straight at the gate, and from just west of it
    // along the fence to the gate's post, as the way into the junkyard goes, rather than up into the fence.
    const struct {
        Vec3 player;
        Vec2 direction;
    } cases[] = {{BesideCar, {0, 1}}, {{-4, 0, 13.5f}, Normalized(Vec2(1, 0.4f))}};
    for (const auto& [player, direction] : cases) {
        PutPlayerAt(player);
        StepFor(2);
        const auto hints = Resolve<OnScreenHints>().Object().GetComponentsInChildren<UIImage>();
        ASSERT_EQ(hints.size(), 1u);
        EXPECT_TRUE(hints[0]->Object().IsActive());
        const Vec3 up = hints[0]->Object().Up();
        // The hint's up axis is where it points. A dot product above 0.9 allows about 26 degrees
        // to either side of the expected direction.
        EXPECT_GT(glm::dot(Vec2(up.x, up.y), direction), 0.9f) << "from " << player.x << ", " << player.z;
    }
}

TEST_F(FirstStoryTest, TheBossComesOutOnceThePlayerIsByTheCarAndTheFightStartsOutOfHisLeapsReach)
{
    StartAt(6);
    StepFor(3);
    // Three seconds pass without a boss, because he waits for the player to come to the car.
    EXPECT_TRUE(Enemies().empty()) << "where a resumed run begins, west of the arena";
    EXPECT_EQ(FloorHints(), 1u) << "the way to the car";
    EXPECT_EQ(Resolve<OnScreenHints>().Object().GetComponentsInChildren<UIImage>().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(WatchBossIntro());
    EXPECT_GT(Distance(Enemies()[0]->Position(), Player().Position()), 16);
    StepFor(1);
    EXPECT_EQ(FloorHints(), 0u);
    EXPECT_EQ(Resolve<OnScreenHints>().Object().GetComponentsInChildren<UIImage>().size(), 1u) << "the boss's alone";
}

TEST_F(FirstStoryTest, TheBossEntersEvenWhenHisWayIsBlocked)
{
    StartAt(6);
    // A wall 30 units long across the boss's way in from the west. He still has to end up inside
    // the first map part and start the fight.
    Create("{layer: Bounds, position: [-21.5, 1.5, 0], components: {BoxCollider: {size: [1, 3, 30]}}}");
    ASSERT_NO_FATAL_FAILURE(WatchBossIntro());
    EXPECT_TRUE(Resolve<Map>().Parts[0]->Bounds.Contains(Enemies()[0]->Position()));
    EXPECT_TRUE(Resolve<BossHealthDisplay>().Object().IsActive());
}

TEST_F(FirstStoryTest, TheBossStaysDeadWhenHisObjectComesBackAsAWalker)
{
    StartAt(6);
    ASSERT_NO_FATAL_FAILURE(WatchBossIntro());
    EnemyUnit& boss = *Enemies()[0];
    Units().RemoveUnit(boss);
    const auto& walker = EnemyConfig("WalkerA");
    // The factory hands the same object out again, and the test makes no sense unless it does. The
    // story therefore cannot tell the boss's death by the object alone, as that is alive again as
    // a walker.
    ASSERT_EQ(&Resolve<EnemyFactory>().Create(walker, {12, 0, 0}, true), &boss);
    Step(2);
    EXPECT_FALSE(IsFighting());
    EXPECT_TRUE(WatchUntil([] { return Story().FinishedTheStory(); }));
}

// The timeline leaves out the moment that each enemy takes to appear, so a crowded part can outlast it unnoticed.
TEST_F(StoryTest, TheShippedWavesStopSpawningAsTheirTimelinesEnd)
{
    for (const char* name : {"Clearing", "Junkyard", "Graveyard", "Lab"}) {
        const auto& wave = Service<AssetLibrary>().Load<WaveInfo>(fmt::format("Configs/Waves/{}", name));
        for (const WavePartInfo& part : wave.EnemiesInWave) {
            // The first enemy comes after DelayBefore and each further one after DelayBetween plus
            // 0.35 s for appearing. With 1 s before, five enemies and 2 s between, the last one
            // comes at 1 + 4 * 2.35 = 10.4 s. It may overrun the timeline by less than 2 s.
            const float lastSpawn =
                part.DelayBefore + static_cast<float>(part.Amount - 1) * (part.DelayBetween + 0.35f);
            EXPECT_LT(lastSpawn, wave.CalculateTotalTime() + 2) << name << ", " << part.Enemy->Name();
        }
    }
}

}

}
