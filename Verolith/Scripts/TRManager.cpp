/*
 * Sets up the single root and turns the game's start and finish calls into analytics events and
 * stored counts. _hasGameStarted pairs the calls: a start sets it, a finish clears it, and repeats
 * of either are dropped.
 */
#include "Verolith/Scripts/TRManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Verolith/Scripts/AnalyticsManager.h"
#include "Verolith/Scripts/Mmp/MmpManager.h"
#include "Verolith/Scripts/TRDataManager.h"

#include <nlohmann/json.hpp>

namespace Tavrenn::Verolith {

namespace {

constexpr int MilestoneLaunch = 20;

}

bool TRManager::IsTestBuild()
{
    const Device& device = Service<Device>();
    const ApplicationFacts& application = device.Application();
    // A developer install counts as a test build even when it is not a debug build.
    return device.IsEditor() || application.isDeveloperInstall || application.isDebugBuild;
}

void TRManager::Describe(Fields& fields)
{
    fields.Required("trConfig", _trConfig);
}

void TRManager::Awake()
{
    // A second root destroys its object before it can replace the first in instance.
    if (instance) {
        Object().Destroy();
        return;
    }
    BaseManager::Awake();
    instance = TRMANAGER = this;
    Object().MakePersistent();
    Log::Info("[Verolith] TRManager : Initialize !");
}

void TRManager::Start()
{
    dataManager->IncrementPlayerLaunchCount();
    // The launch is counted first, so a stored 19 becomes 20 here. Equality limits the
    // subscription to that launch.
    if (GetPlayerLaunchCount() == MilestoneLaunch)
        mmpManager->OnMmpsInit.Subscribe(*this, [this] { mmpManager->SendEvent("20_game_launch"); });
}

int TRManager::GetPlayerLaunchCount() const
{
    return dataManager->GetPlayerLaunchCount();
}

void TRManager::OnGameStarted(int level)
{
    if (std::exchange(_hasGameStarted, true))
        return;
    analyticsManager->OnGameStarted(level);
    dataManager->IncrementPlayerGameCount();
    _currentLevel = level;
}

void TRManager::OnGameFinished(bool levelComplete)
{
    // An empty JSON object, so analytics receives JSON with or without a score.
    FinishGame(levelComplete, "{}");
}

void TRManager::OnGameFinished(bool levelComplete, float score)
{
    FinishGame(levelComplete, nlohmann::json{{"score", score}}.dump());
}

void TRManager::FinishGame(bool levelComplete, const std::string& data)
{
    if (!std::exchange(_hasGameStarted, false))
        return;
    analyticsManager->OnGameFinished(levelComplete, data);
    dataManager->IncrementLevelPlayed(_currentLevel, levelComplete);
}

}
