/*
 * Stands in for ads by calling the callbacks after a delay, unless a scene load cancels the wait
 * first.
 */
#include "Game/Scripts/Integrations/Ads/FakeAds.h"

#include "Engine/Async/Wait.h"
#include "Engine/Scene/Scene.h"

namespace Game::Scripts::Integrations::Ads {

namespace {

constexpr float CloseDelay = 0.3f;
// Slightly longer than CloseDelay, so the closing callback is due before the reward.
constexpr float RewardDelay = 0.31f;

}

FakeAds::FakeAds()
{
    // The new source is in place before the old one is cancelled, so later requests get a fresh
    // token.
    Service<Scene>().Loaded.Subscribe(*this, [this] { std::exchange(_sceneCts, CancellationSource()).Cancel(); });
}

void FakeAds::ShowInterstitial(std::function<void()> interstitialClosed)
{
    InvokeAfter(CloseDelay, std::move(interstitialClosed)).Detach();
}

void FakeAds::ShowRewarded(std::function<void()> rewardedClosed, std::function<void()> rewardCompleted)
{
    InvokeAfter(CloseDelay, std::move(rewardedClosed)).Detach();
    InvokeAfter(RewardDelay, std::move(rewardCompleted)).Detach();
}

Task<> FakeAds::InvokeAfter(float seconds, std::function<void()> callback)
{
    co_await Delay(seconds, _sceneCts.Token());
    if (callback)
        callback();
}

}
