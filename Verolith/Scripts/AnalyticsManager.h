#pragma once

#include "Verolith/Scripts/Abstracts/BaseManager.h"
#include "Verolith/Scripts/AnalyticsRecords.h"

#include <chrono>

namespace Tavrenn::Verolith {

/// Records a session for each period in the foreground, and posts it when the application goes to the background
/// or quits. The frame figures add up over the whole process.
class AnalyticsManager final : public BaseManager {
public:
    /// The first frames count as loading.
    static constexpr int TIME_LOAD_NB = 10;

    /// The open session with its attribution record up to date. One is started if there is none.
    SessionData& Session();

    void OnGameStarted(int level);
    void OnGameFinished(bool levelComplete, std::string data);

    void AddEvent(const std::string& name, int n);
    /// `id` runs from 0 to 63.
    void AddCustomEvent(int id, int n);
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }

    void AddRewardedAdData(AdData ad) { Session().ads_rewarded.push_back(std::move(ad)); }
    void AddInterstitialAdData(AdData ad) { Session().ads_interstitial.push_back(std::move(ad)); }
    void AddBannerAdData(AdData ad) { Session().ads_banner.push_back(std::move(ad)); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused);

    void FillAppData();
    void StartSession();
    void EndSession();
    /// Sets the open game's playtime and returns it; null when none was open.
    GameData* CloseGame();

    AppData _appData;
    double _sessionPlaytime = 0;         ///< When the session began, on the scaled clock.
    std::optional<double> _gamePlaytime; ///< The same for the session's last game, while that is open.
    std::optional<std::chrono::system_clock::time_point> _pauseTime;

    // Real seconds, and the frames drawn in them.
    double _timeLoad = 0;
    int _timeNb = 0;
    double _fpsNoAdsTime = 0;
    int _fpsNoAdsNb = 0;
    double _fpsAdsTime = 0;
    int _fpsAdsNb = 0;
};

}
