/*
 * Starts the game repeatedly with different configurations and checks what its manager root then
 * shows, stores, logs and sends. Tests with several launches rely on stored settings that outlast
 * a launch, so a later launch starts from the counters, identity and sample that an earlier one
 * left. Stored keys carry a trailing 1: the data manager's FLAG is read from FLAG1.
 */
#include "Engine/Math/Random.h"
#include "Engine/Network/HttpClient.h"
#include "Tests/Support/PublisherTest.h"
#include "Verolith/Scripts/ABTestingManager.h"
#include "Verolith/Scripts/Abstracts/ADataManager.h"
#include "Verolith/Scripts/TRDataManager.h"

#include <nlohmann/json.hpp>

namespace Tests {

using namespace testing;
using TRManagerTest = PublisherTest;

TEST_F(TRManagerTest, AsShippedItShowsNothingSendsNothingAndDrawsNoSeededNumber)
{
    TRBootstrapper::ExecuteTRManager();
    StepFor(1);
    Service<Device>().SetInBackground(true);

    EXPECT_EQ(Service<HttpClient>().PendingCount(), 0u);
    EXPECT_THAT(warnings, ElementsAre("[Verolith][CONFIG][Ads] not init"));
    EXPECT_FALSE(IsShown("Mediation/Banner") || IsShown("AdBackdrops/Banner") || IsShown("Settings/Content"));
    // Fresh streams with the same seed give the first number of each sequence. Had the start drawn
    // even one number from either, the next value would already be the second.
    RandomStreams untouched(options.seed);
    EXPECT_EQ(Random().Value(), untouched.gameplay.Value());
    EXPECT_EQ(DecorRandom().Value(), untouched.decoration.Value());
}

TEST_F(TRManagerTest, TheFirstRootOutlivesASceneThatBringsItsOwn)
{
    LaunchWith();
    const auto first = TRManager::instance;
    WriteAsset("Scenes/Other.yaml", "children: {Root: {base: Templates/Verolith/TRManager}}");
    Service<Scene>().Load("Other");
    Step(2);

    // One expectation covers both sides: a single root is left, and it is the first. The count of
    // 1 shows that the newcomer did not register a launch of its own.
    EXPECT_THAT(Service<Scene>().FindAll<TRManager>(), ElementsAre(first.Get()));
    EXPECT_EQ(Root().GetPlayerLaunchCount(), 1);
}

TEST_F(TRManagerTest, ThreeLaunchesLeaveTheCountersAndSendEachMilestoneOnce)
{
    // Each launch has two start-to-finish pairs, so three launches store 6 games. Rewardeds go 1,
    // 2, 3 and pass their milestone in the second launch; interstitials go 4, 8, 12 and pass 10 in
    // the third, which gives the order expected below.
    std::vector<std::string> sent;
    std::set<std::string> userIds;
    for (int launch = 0; launch < 3; ++launch) {
        LaunchWith(AllAdUnits);
        Root().OnGameFinished(true);
        Root().OnGameStarted(3);
        Root().OnGameStarted(7);
        Root().OnGameFinished(true);
        Root().OnGameStarted(5);
        Root().OnGameFinished(false);
        Root().dataManager->IncrementRewardedsNb();
        for (int i = 0; i < 4; ++i)
            Root().dataManager->IncrementInterstitialsNb();
        std::ranges::copy(Attribution().events, std::back_inserter(sent));
        userIds.insert({Attribution().userId, Mediation().Options().userId});
    }
    Relaunch();

    EXPECT_THAT(sent, ElementsAre("3_level_reached", "2_rewardeds_watched", "10_interstitials_watched"));
    // A set with one element means that attribution and mediation got the same id, and that it
    // stayed the same over all three launches.
    EXPECT_THAT(userIds, ElementsAre(SizeIs(36)));
    for (const auto& [key, value] :
        std::map<std::string, int>{{"TR_PLAYER_LAUNCH_COUNT1", 3}, {"TR_PLAYER_GAME_COUNT1", 6}, {"REWARDEDS_NB1", 3},
            {"INTERSTITIALS_NB1", 12}, {"MMP_EVENT_3_level_reached1", 1}})
        EXPECT_EQ(Stored().GetInt(key), value) << key;
    EXPECT_GT(Stored().GetInt("TIMESTAMP1"), 0);
}

TEST_F(TRManagerTest, OnlyTheTwentiethLaunchIsAMilestone)
{
    // The next launch raises the count to 20 and sends the event; the one after it makes 21 and
    // sends nothing.
    Stored().SetInt("TR_PLAYER_LAUNCH_COUNT1", 19);
    LaunchWith(AllAdUnits);
    EXPECT_THAT(Attribution().events, ElementsAre("20_game_launch"));
    LaunchWith(AllAdUnits);
    EXPECT_THAT(Attribution().events, IsEmpty());
}

TEST_F(TRManagerTest, StoredValuesOfTheWrongKindReadAsTheirDefaults)
{
    for (const char* key : {"TR_PLAYER_LAUNCH_COUNT1", "TIMESTAMP1", "DEBUG_OPENED1", "LIST1"})
        Stored().SetString(key, "many");
    for (const char* key : {"LANGUAGE1", "TR_PLAYER_SAMPLE1", "DEVICE_ID1", "FLAG1"})
        Stored().SetInt(key, 2);
    LaunchWith();

    // The unreadable count is taken as 0, and this launch makes it 1.
    EXPECT_EQ(Root().GetPlayerLaunchCount(), 1);
    EXPECT_EQ(Root().dataManager->GetLanguage(), "EN");
    EXPECT_FALSE(Root().dataManager->GetDebugWindowOpened() || ADataManager::GetBool("FLAG"));
    EXPECT_EQ(ADataManager::GetObject("FLAG", "[1]"), nlohmann::json::array({1}));
    // LIST does hold text, so the default is not used, and parsing "many" as JSON throws.
    EXPECT_ANY_THROW(ADataManager::GetObject("LIST", "[]"));
}

TEST_F(TRManagerTest, TheSampleIsDrawnOnceFromEqualShares)
{
    LaunchWith("abSamples: [a, ' b ']");
    ABTestingManager& testing = *Root().abTestingManager;
    EXPECT_THAT(testing.GetPlayerSample(), AnyOf("1-control", "1-a", "1-b"));
    // With the control there are three shares of a third each: 0 falls in the first, 0.5 in the
    // second, 0.7 in the third, and 1 lies past them all. The last draw must stay 0.5, because the
    // next launch expects to find 1-a.
    for (const auto& [draw, sample] : {std::pair{1.0f, ""}, {0.0f, "1-control"}, {0.7f, "1-b"}, {0.5f, "1-a"}}) {
        testing.SetSample({});
        testing.GenerateSample(draw);
        EXPECT_EQ(Stored().GetString("TR_PLAYER_SAMPLE1", "none"), sample);
    }

    LaunchWith("abSamples: [c], abVersion: 2");
    // A stored sample outlives a new version and a list that no longer names it.
    EXPECT_EQ(Root().abTestingManager->GetPlayerSample(), "1-a");
    EXPECT_FALSE(Root().abTestingManager->IsPlayerSample("a"));
    EXPECT_TRUE(Root().abTestingManager->IsPlayerSampleContains("a"));
}

TEST_F(TRManagerTest, OnlyATestBuildLogsAndForcesASample)
{
    const std::string configuration = "activeLogs: 7, abForcedSample: x, androidBanner: b";
    LaunchWith(configuration);
    EXPECT_THAT(infos, Contains("[AB Testing] : 1-x"));
    EXPECT_EQ(Mediation().Options().extraParameters.at("disable_all_logs"), "false");

    // The messages pile up over launches, and the exact match below must see only those of the
    // release build.
    infos.clear();
    options.application.isDebugBuild = false;
    LaunchWith(configuration);
    EXPECT_THAT(infos, ElementsAre("[Verolith] TRManager : Initialize !"));
    EXPECT_EQ(Root().abTestingManager->GetPlayerSample(), "");
    EXPECT_EQ(Mediation().Options().extraParameters.at("disable_all_logs"), "true");

    // A release that a phone installed for development is a test build too.
    infos.clear();
    options.application.isDeveloperInstall = true;
    LaunchWith(configuration);
    EXPECT_THAT(infos, Contains("[AB Testing] : 1-x"));
}

}
