#pragma once

#include "Game/Scripts/Game.h"

#include <functional>

namespace Game::Scripts::Integrations::Ads {

/// How the game asks for ads. A callback may be empty, comes in a later frame, and never comes once another scene
/// has been loaded.
class IAds {
public:
    virtual ~IAds() = default;

    virtual void ShowInterstitial(std::function<void()> interstitialClosed) = 0;
    virtual void ShowRewarded(std::function<void()> rewardedClosed, std::function<void()> rewardCompleted) = 0;
    virtual void ToggleBanner(bool enable) = 0;
};

}
