/*
 * Requests ads from the manager and then works the offline mediation's cards by clicks, as a
 * player would. Callbacks land in the fixture's interstitialEnds and rewards, so a test can
 * compare what a request returned with how often and with what result it ended. The time scale,
 * the backdrops and the recorded session are checked along the way.
 */
#include "Verolith/Scripts/AdsManager.h"
#include "Engine/Ui/Image.h"
#include "Tests/Support/PublisherTest.h"
#include "Verolith/Scripts/AnalyticsManager.h"

namespace Tests {

using namespace testing;

namespace {

class AdsManagerTest : public PublisherTest {
protected:
    static AdsManager& Ads() { return *Root().adsManager; }
    static SessionData& Session() { return Root().analyticsManager->Session(); }

    bool RequestInterstitial(float delay = 0, bool force = true)
    {
        return Ads().ShowInterstitial([this] { ++interstitialEnds; }, delay, force);
    }

    bool RequestRewarded()
    {
        return Ads().ShowRewarded([this](bool earned) { rewards.push_back(earned); });
    }

    int interstitialEnds = 0;
    std::vector<bool> rewards;
};

}

TEST_F(AdsManagerTest, ABannerAloneIsShownCountedAndHidden)
{
    LaunchWith("androidBanner: b-1, transparentBannerBackground: true");
    EXPECT_FALSE(Ads().IsInterstitialAdReady(true) || Ads().ShowRewarded());
    Click("Mediation/Banner");
    EXPECT_THAT(Session().events, ElementsAre(Pair("banner_click", 1), Pair("banner_show", 1)));
    EXPECT_THAT(Session().ads_banner, ElementsAre(Field(&AdData::placement, "MY_BANNER_PLACEMENT")));

    const Image& backdrop = *At("AdBackdrops/Banner").GetComponent<Image>();
    EXPECT_EQ(backdrop.Color().a, 0);
    // The override wins over the transparent background set in the configuration, so the
    // backdrop's alpha goes from 0 to 1.
    Ads().SetBannerTransparencyOverride(AdsManager::BooleanOverride::False);
    EXPECT_EQ(backdrop.Color().a, 1);
    Ads().HideBanner(true);
    EXPECT_FALSE(IsShown("Mediation/Banner") || IsShown("AdBackdrops/Banner"));
}

TEST_F(AdsManagerTest, AnInterstitialIsArmedSpacedShownAndReloaded)
{
    LaunchWith(AllAdUnits);
    EXPECT_FALSE(RequestInterstitial()) << "the first request only arms";
    EXPECT_FALSE(RequestInterstitial(0, false)) << "the countdown is running";
    // At half speed the twenty seconds of frames are only ten of game time, so the request below
    // succeeds only if the countdown ignores the scale.
    Time::SetScale(0.5f);
    StepFor(20);
    ASSERT_TRUE(RequestInterstitial(0.5f, false));
    EXPECT_FALSE(RequestInterstitial()) << "one is on its way";
    StepFor(0.9f);
    EXPECT_TRUE(IsShown("AdBackdrops/Interstitial") && !IsShown("Mediation/Card"));
    StepFor(0.2f);
    EXPECT_TRUE(Ads().IsInterstitialOrRewardedVisible());
    EXPECT_EQ(Time::Scale(), 0);
    // Three refused requests have each called their callback. The accepted one calls its own when
    // the card is closed, which makes four.
    EXPECT_EQ(interstitialEnds, 3);

    Ads().delayInterstitialOverride = 5;
    Click("Mediation/Card/Body");
    Click("Mediation/Card/Close");
    EXPECT_EQ(interstitialEnds, 4);
    // The scale from before the ad comes back, not 1.
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(IsShown("AdBackdrops/Interstitial") || Ads().IsInterstitial(true));
    EXPECT_NEAR(Ads().DelayInterstitial(), 5, 0.05);
    EXPECT_THAT(Session().events, IsSupersetOf({Pair("interstitial_click", 1), Pair("interstitial_show", 1)}));
    EXPECT_THAT(Session().ads_interstitial, ElementsAre(Field(&AdData::ad_unit_id, "i-1")));
    EXPECT_EQ(Stored().GetInt("INTERSTITIALS_NB1"), 1);
    StepFor(5);
    EXPECT_TRUE(Ads().IsInterstitial(false));
}

TEST_F(AdsManagerTest, OnlyARewardedAdWatchedToItsEndRewards)
{
    LaunchWith(AllAdUnits);
    Ads().rewardedResetDelayOverride = AdsManager::BooleanOverride::True;
    // Four seconds are enough to earn the reward and one is not, so the same Close button gives
    // true and then false.
    for (const float watched : {4.0f, 1.0f}) {
        ASSERT_TRUE(RequestRewarded());
        StepFor(watched);
        EXPECT_FALSE(Ads().ShowRewarded()) << "and the running ad keeps its callback";
        Click("Mediation/Card/Close");
        StepFor(0.5f);
    }
    EXPECT_THAT(rewards, ElementsAre(true, false));
    EXPECT_EQ(Time::Scale(), 1);
    // Closing the second ad restarted the countdown of 20, and the half second stepped since
    // leaves 19.5.
    EXPECT_NEAR(Ads().DelayInterstitial(), 19.5, 0.05);
    EXPECT_THAT(Attribution().events, ElementsAre("2_rewardeds_watched"));

    // A throwing callback must end up as a logged error and not keep the next ad from loading.
    Ads().ShowRewarded([](bool) { throw std::runtime_error("oops"); });
    Step(2);
    Click("Mediation/Card/Close");
    EXPECT_THAT(TakeErrors(), ElementsAre("[Verolith - Ads] Error during rewarded end callback: oops"));
    EXPECT_TRUE(StepUntil([] { return Ads().IsRewardedAdReady(); }));
}

TEST_F(AdsManagerTest, AFailedDisplayEndsTheRequestAndAFailedLoadIsRetriedOnScaledTime)
{
    LaunchWith(AllAdUnits);
    // Uses up the first request, which only arms; otherwise the one asserted below would be
    // refused.
    Ads().ShowInterstitial();
    Mediation().ShowDebugger();
    Click("Mediation/Debugger/Panel/FailDisplays");
    Click("Mediation/Debugger/Panel/FailLoads");
    ASSERT_TRUE(RequestInterstitial() && RequestRewarded());
    StepFor(0.5f);
    EXPECT_EQ(interstitialEnds, 1);
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_FALSE(IsShown("AdBackdrops/Interstitial"));
    EXPECT_EQ(Time::Scale(), 1);

    // A second click switches the load failures off again, so the next retry can succeed.
    Click("Mediation/Debugger/Panel/FailLoads");
    Time::SetScale(0);
    // These five seconds at scale zero bring the retry no nearer: the ads are still missing after
    // 1.7 seconds at scale one and are there after 2.2.
    StepFor(5);
    Time::SetScale(1);
    StepFor(1.7f);
    EXPECT_FALSE(Ads().IsInterstitial(true) || Ads().IsRewardedAdReady());
    StepFor(0.5f);
    EXPECT_TRUE(Ads().IsInterstitial(true) && Ads().IsRewardedAdReady());
}

}
