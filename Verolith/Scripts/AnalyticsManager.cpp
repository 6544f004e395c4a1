/*
 * Collects facts about the device, the session and its games, and sends them as one JSON record
 * whenever a session ends. Start opens the first session, a pause or quit closes it, and resuming
 * opens another. Update sorts frame times into loading, ads and play, from which the frame rates
 * are computed at the end. Games and events go into the current session through Session(), which
 * opens one if needed.
 */
#include "Verolith/Scripts/AnalyticsManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Verolith/Scripts/ABTestingManager.h"
#include "Verolith/Scripts/AdsManager.h"
#include "Verolith/Scripts/Mmp/MmpManager.h"
#include "Verolith/Scripts/Mmp/MmpPartnerManager.h"
#include "Verolith/Scripts/RequestManager.h"
#include "Verolith/Scripts/TRDataManager.h"
#include "Verolith/Scripts/TRManager.h"
#include "Verolith/Scripts/Utils/Entropy.h"

#include <cctype>
#include <cmath>

namespace Tavrenn::Verolith {

namespace {

// How the analytics service files this build.
constexpr int DevicePlatform = 2;
constexpr auto Subplatform = "Google";

// The highest valid id, itself included.
constexpr int MaxCustomEventId = 63;

int RoundHalfToEven(double value)
{
    return static_cast<int>(std::lrint(value));
}

int FrameRate(int frames, double seconds)
{
    // 120 frames in 2 seconds give 60. Without frames or with no positive time the rate is 0,
    // which also avoids dividing by zero.
    return frames > 0 && seconds > 0 ? RoundHalfToEven(frames / seconds) : 0;
}

int MillisecondsSince(double start)
{
    return RoundHalfToEven((Service<Clock>().Now() - start) * 1000);
}

std::string UpperCase(std::string text)
{
    // The cast to unsigned char matters because toupper is undefined for negative values, which a
    // plain char may hold.
    for (char& letter : text)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}

void AnalyticsManager::Awake()
{
    BaseManager::Awake();
    TrManager().analyticsManager = this;
}

void AnalyticsManager::Start()
{
    FillAppData();
    StartSession();
    Service<Device>().Paused.Subscribe(*this, &AnalyticsManager::OnApplicationPause);
}

void AnalyticsManager::Update()
{
    const float delta = Time::UnscaledDelta();
    // The first TIME_LOAD_NB frames count as loading and stay out of the frame rates, which their
    // long deltas would distort.
    if (_timeNb < TIME_LOAD_NB) {
        _timeLoad += delta;
        ++_timeNb;
    } else if (TrManager().adsManager->IsInterstitialOrRewardedVisible()) {
        _fpsAdsTime += delta;
        ++_fpsAdsNb;
    } else {
        _fpsNoAdsTime += delta;
        ++_fpsNoAdsNb;
    }
}

void AnalyticsManager::OnApplicationQuit()
{
    BaseManager::OnApplicationQuit();
    EndSession();
}

void AnalyticsManager::OnApplicationPause(bool paused)
{
    const auto now = std::chrono::system_clock::now();
    if (paused) {
        // The session is sent on pausing, since the system may end a background application
        // without a further notice.
        EndSession();
        _pauseTime = now;
        return;
    }
    StartSession();
    // A launch straight into the background is paused before this manager listens.
    if (!_pauseTime)
        return;
    // The next frame's delta includes the time away.
    _fpsNoAdsTime -= std::chrono::duration<double>(now - *_pauseTime).count();
    // Takes that frame out of the count as well. After 30 seconds away, a delta of 30.02 leaves
    // just 0.02 seconds in the total.
    --_fpsNoAdsNb;
}

void AnalyticsManager::FillAppData()
{
    const Device& device = Service<Device>();
    const DeviceFacts facts = device.Facts();
    _appData.device_key = TrManager().dataManager->GetDeviceId();
    _appData.device_platform = DevicePlatform;
    _appData.device_model = facts.model;
    _appData.device_os_version = facts.operatingSystem;
    _appData.device_memory_size = facts.memoryMegabytes;
    _appData.device_processor_count = facts.processorCount;
    _appData.device_processor_frequency = facts.processorMegahertz;
    _appData.device_processor_type = facts.processorType;
    _appData.game_key = Configuration().gameTrId;
    _appData.game_version = device.Application().version;
    _appData.game_ab_testing = TrManager().abTestingManager->GetPlayerSample();
    _appData.sdk_version = TRConfig::VERSION;
}

SessionData& AnalyticsManager::Session()
{
    // Guarantees that a session exists before it is dereferenced. The attribution is read afresh
    // on each access, so a record that changes during the session is picked up.
    StartSession();
    _appData.session->attribution = TrManager().mmpManager->Partner().Record();
    return *_appData.session;
}

void AnalyticsManager::StartSession()
{
    // An open session is kept, so repeated calls neither change its key nor restart its playtime.
    if (_appData.session)
        return;
    const ApplicationFacts& application = Service<Device>().Application();
    SessionData& session = _appData.session.emplace();
    session.key = NewGuid();
    session.attributionService = TrManager().mmpManager->Partner().ServiceName();
    session.bundleID = application.identifier;
    session.mmp = Configuration().MmpPartnerEnabled ? UpperCase(session.attributionService) : "";
    session.mediation = UpperCase(TrManager().adsManager->Mediation().Name());
    session.installerName = application.installerName;
    session.subplatform = Subplatform;
    _sessionPlaytime = Service<Clock>().Now();
}

void AnalyticsManager::EndSession()
{
    // Makes a second end harmless, such as a quit that follows a pause: the session is gone and
    // nothing is sent twice.
    if (!_appData.session)
        return;
    _appData.device_advertising_id = TrManager().dataManager->GetAdvertisingId();
    SessionData& session = Session();
    session.is_first = TrManager().GetPlayerLaunchCount() == 1;
    session.playtime = MillisecondsSince(_sessionPlaytime);
    session.time_load = RoundHalfToEven(_timeLoad);
    session.time_ads = RoundHalfToEven(_fpsAdsTime);
    session.time_no_ads = RoundHalfToEven(_fpsNoAdsTime);
    session.fps = FrameRate(_fpsAdsNb + _fpsNoAdsNb, _fpsAdsTime + _fpsNoAdsTime);
    session.fps_ads = FrameRate(_fpsAdsNb, _fpsAdsTime);
    session.fps_no_ads = FrameRate(_fpsNoAdsNb, _fpsNoAdsTime);
    // Must come before the record is written and the session reset, so that a game still running
    // gets its playtime and _gamePlaytime does not outlive the game it belongs to.
    CloseGame();

    TrManager().requestManager->SendAnalytics("session", _appData.ToJson());
    _appData.session.reset();
}

void AnalyticsManager::OnGameStarted(int level)
{
    // A game left without a result is closed first. It keeps its playtime but gets no status, and
    // stays counted in nb_start.
    CloseGame();
    SessionData& session = Session();
    session.games.push_back({.level = level});
    ++session.nb_start;
    _gamePlaytime = Service<Clock>().Now();
}

void AnalyticsManager::OnGameFinished(bool levelComplete, std::string data)
{
    GameData* game = CloseGame();
    if (!game)
        return;
    game->data = std::move(data);
    game->status = levelComplete ? "WIN" : "LOSE";
    SessionData& session = Session();
    // nb_start counts started games without a result. Starting one makes it 1; winning brings it
    // back to 0 and raises nb_win to 1.
    --session.nb_start;
    ++(levelComplete ? session.nb_win : session.nb_lose);
}

GameData* AnalyticsManager::CloseGame()
{
    // _gamePlaytime is set only while the session's last game is running, so back() below always
    // has a game to return. Null tells the caller that none was open.
    if (!_gamePlaytime)
        return nullptr;
    GameData& game = Session().games.back();
    // The exchange clears the start time as it is read, so one game cannot be closed twice.
    game.playtime = MillisecondsSince(*std::exchange(_gamePlaytime, {}));
    return &game;
}

void AnalyticsManager::AddEvent(const std::string& name, int n)
{
    Session().events[name] += n;
}

void AnalyticsManager::AddCustomEvent(int id, int n)
{
    // Ids from 0 to 63 become names such as "custom_event_7"; others are logged and dropped.
    if (id >= 0 && id <= MaxCustomEventId)
        AddEvent(fmt::format("custom_event_{}", id), n);
    else
        Log::Error("[Analytics Manager] The custom event ID  you are trying to send is out of bounds. "
                   "Please have it between 0 and 63 included");
}

}
