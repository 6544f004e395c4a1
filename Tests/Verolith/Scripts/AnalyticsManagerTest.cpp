/*
 * Points the publisher layer at a loopback server and checks the session requests that really
 * arrive there. Going to the background sends the running session and a later quit sends the next
 * one, so a launch with one such trip yields two requests. Resetting the runtime is the quit, and
 * it has to come before the last request is awaited. The other tests swap in a server that fails,
 * is gone or never answers.
 */
#include "Verolith/Scripts/AnalyticsManager.h"
#include "Engine/Network/HttpClient.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/PublisherTest.h"

#include <nlohmann/json.hpp>

namespace Tests {

using namespace testing;

namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps members in the order they were sent, so comparing this string checks
// their order as well as their presence. An object with the members a and b gives "a b".
std::string MemberNames(const Json& object)
{
    std::string names;
    for (const auto& member : object.items())
        names += (names.empty() ? "" : " ") + member.key();
    return names;
}

class AnalyticsManagerTest : public PublisherTest {
protected:
    void LaunchAgainst(const std::string& address)
    {
        LaunchWith(fmt::format("apiBaseAddress: '{}', gameTrId: s3cret, activeLogs: 2, androidBanner: b-1", address));
    }

    // No frame runs between the two calls, so whatever the trip sends has to be set off by the
    // calls themselves.
    static void VisitBackground()
    {
        Service<Device>().SetInBackground(true);
        Service<Device>().SetInBackground(false);
    }
};

}

TEST_F(AnalyticsManagerTest, ATripToTheBackgroundAndAQuitArriveAsSessions)
{
    LoopbackServer server;
    // Has to be set before LaunchAgainst, whose relaunch starts the engine with these options.
    options.application.advertisingId = "ad-id";
    LaunchAgainst(server.Address());
    Root().OnGameStarted(1);
    StepFor(2);
    Root().OnGameFinished(true, 12.5f);
    Root().OnGameStarted(2);
    StepFor(0.5f);
    // The two amounts for 63 add up to the 5 expected below, while 64 is refused with an error and
    // leaves no entry among the events.
    Root().analyticsManager->AddCustomEvent(63, 2);
    Root().analyticsManager->AddCustomEvent(63, 3);
    Root().analyticsManager->AddCustomEvent(64, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of bounds")));

    // No frame runs in the background, and the session must leave all the same.
    Service<Device>().SetInBackground(true);
    server.Await(1);
    Service<Device>().SetInBackground(false);
    // Level 2 began in the session that has already left, so this finish counts nowhere: the
    // second session has no win and lists level 3 alone.
    Root().OnGameFinished(true);
    Root().OnGameStarted(3);
    StepFor(1);
    Root().OnGameFinished(false);
    runtime.reset();

    const auto requests = server.Await(2);
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_THAT(requests[0].head,
        AllOf(StartsWith("POST /v6/analytics/session "), HasSubstr("Content-Type: application/json\r")));
    const Json app = Json::parse(requests[0].body);
    EXPECT_EQ(MemberNames(app),
        "device_key device_platform device_advertising_id device_model device_os_version device_memory_size "
        "device_processor_count device_processor_frequency device_processor_type game_key game_version "
        "game_ab_testing sdk_version session");
    EXPECT_EQ(app["game_key"], "s3cret");
    EXPECT_EQ(app["device_advertising_id"], "ad-id");

    const Json& first = app["session"];
    EXPECT_EQ(MemberNames(first),
        "key is_first is_consent_flow_shown consent_flow_status nb_start nb_win nb_lose playtime time_load "
        "time_no_ads time_ads fps fps_no_ads fps_ads app_tracking_status push_notif_status offline_attribution "
        "bundleID mmp mediation installerName subplatform events games inApps ads_interstitial ads_rewarded "
        "ads_banner ads_inapp");
    EXPECT_EQ(MemberNames(first["ads_banner"].at(0)),
        "revenue country_code currency network_name ad_unit_id network_placement placement creative_id");
    // One second in LaunchWith, two in level 1 and a half in level 2 make 3500 milliseconds, and
    // 3483 is one frame of a sixtieth less. In whole seconds that is 3.
    const Json expected = Json::parse(R"({"is_first": true, "nb_start": 1, "nb_win": 1, "nb_lose": 0,
        "playtime": 3483, "time_no_ads": 3, "fps": 60, "fps_ads": 0, "push_notif_status": null,
        "mmp": "OFFLINE_ATTRIBUTION", "events": {"banner_show": 1, "custom_event_63": 5}, "games": [
        {"level": 1, "data": "{\"score\":12.5}", "status": "WIN", "playtime": 2000},
        {"level": 2, "data": "{}", "status": "START", "playtime": 500}]})");
    // Only the listed members are compared, which leaves out those that differ from run to run,
    // such as the key.
    for (const auto& member : expected.items())
        EXPECT_EQ(first.at(member.key()), member.value()) << member.key();

    const Json second = Json::parse(requests[1].body)["session"];
    EXPECT_NE(second["key"], first["key"]);
    EXPECT_EQ(second["nb_win"], 0);
    EXPECT_EQ(second["games"].dump(), R"([{"level":3,"data":"{}","status":"LOSE","playtime":1000}])");

    // The log masks the key, although the body that reached the server holds it in full.
    EXPECT_THAT(
        infos, Contains(AllOf(StartsWith("[Verolith - Request] [POST] http"), HasSubstr(R"("game_key":"***")"))));
    EXPECT_THAT(infos, Not(Contains(HasSubstr("s3cret"))));
}

TEST_F(AnalyticsManagerTest, ALaunchIntoTheBackgroundLeavesTheFrameFiguresSound)
{
    LoopbackServer server;
    // LaunchWith would run a second of frames first, and here the background has to come before
    // the very first frame.
    WriteAsset("Configs/TRConfig.yaml", fmt::format("{{type: TRConfig, apiBaseAddress: '{}'}}", server.Address()));
    TRBootstrapper::ExecuteTRManager();
    Service<Device>().SetInBackground(true);
    Step();
    Service<Device>().SetInBackground(false);
    StepFor(2);
    runtime.reset();

    const Json session = Json::parse(server.Await(1).at(0).body)["session"];
    EXPECT_EQ(session["time_no_ads"], 2);
    EXPECT_EQ(session["fps"], 60);
}

TEST_F(AnalyticsManagerTest, AServerThatIsDownOrFailsIsOnlyLogged)
{
    LoopbackServer failing(500);
    // This server is destroyed at the end of the statement, so nothing listens on its port any
    // more and connecting fails.
    const std::string down = LoopbackServer().Address();
    for (const auto& [address, error] : {std::pair{failing.Address(), "status 500"}, {down, "connect"}}) {
        LaunchAgainst(address);
        VisitBackground();
        // The warning is looked for only once nothing is pending, and the frames keep running
        // until then.
        while (Service<HttpClient>().PendingCount() > 0)
            Step();
        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("[POST][ERROR] " + address), HasSubstr(error))));
    }
    // The second request comes from the quit inside the relaunch for the other address.
    EXPECT_THAT(failing.Await(2), SizeIs(2)) << "a trip and a quit, and no retry";
}

TEST_F(AnalyticsManagerTest, FramesAndQuittingDoNotWaitForAServerThatNeverAnswers)
{
    LoopbackServer silent(LoopbackServer::Silent);
    LaunchAgainst(silent.Address());
    VisitBackground();
    // Makes sure the request has reached the server before the frames run, so that they really run
    // beside an open request.
    silent.Await(1);
    StepFor(1);
    EXPECT_EQ(Service<HttpClient>().PendingCount(), 1u);

    runtime.reset();
    EXPECT_THAT(silent.Await(2), SizeIs(2));
    EXPECT_THAT(warnings, IsEmpty()) << "the requests were waited for until they timed out";
}

}
