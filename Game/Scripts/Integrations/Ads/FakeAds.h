#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Integrations/Ads/IAds.h"

namespace Game::Scripts::Integrations::Ads {

/// Shows nothing: every request completes by itself after a short wait of scaled time.
class FakeAds final : public Owner, public IAds {
public:
    FakeAds();

    void ShowInterstitial(std::function<void()> interstitialClosed) override;
    void ShowRewarded(std::function<void()> rewardedClosed, std::function<void()> rewardCompleted) override;
    void ToggleBanner(bool) override { }

private:
    Task<> InvokeAfter(float seconds, std::function<void()> callback);

    CancellationSource _sceneCts; ///< The callbacks point into the scene that asked.
};

}
