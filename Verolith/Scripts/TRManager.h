#pragma once

#include "Verolith/Scripts/Abstracts/BaseManager.h"
#include "Verolith/Scripts/TRConfig.h"

namespace Tavrenn::Verolith {

class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class I18nManager;
class MmpManager;
class RequestManager;
class SettingManager;
class TRDataManager;

/// The root of the layer, which outlives scenes. It holds the configuration and the managers, and hears from the
/// game when a level starts and ends. It must be the first component of its object, so that it wakes first.
class TRManager final : public BaseManager {
public:
    /// False until a root has woken, and again once its runtime has ended.
    static inline Ref<TRManager> instance;

    /// In the editor or in a debug build.
    static bool IsTestBuild();

    void Describe(Fields& fields) override;

    const TRConfig& TrConfig() const { return *_trConfig; }
    int GetPlayerLaunchCount() const;
    bool HasGameStarted() const { return _hasGameStarted; }
    /// The last level that was started.
    int CurrentLevel() const { return _currentLevel; }

    /// Ignored while a level is running.
    void OnGameStarted(int level);
    /// Ignored unless a level is running.
    void OnGameFinished(bool levelComplete);
    void OnGameFinished(bool levelComplete, float score);

    // Each manager enters itself when it wakes.
    Ref<ABTestingManager> abTestingManager;
    Ref<AdsManager> adsManager;
    Ref<AnalyticsManager> analyticsManager;
    Ref<I18nManager> i18nManager;
    Ref<MmpManager> mmpManager;
    Ref<RequestManager> requestManager;
    Ref<SettingManager> settingManager;
    Ref<TRDataManager> dataManager;

private:
    void Awake() override;
    void Start() override;
    void FinishGame(bool levelComplete, const std::string& data);

    const TRConfig* _trConfig = nullptr;
    bool _hasGameStarted = false;
    int _currentLevel = 0;
};

}
