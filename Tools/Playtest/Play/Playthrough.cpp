/*
 * Runs the game from launch to an outcome, with a bot giving the input and every step standing for
 * the same length of time. Play sets up the report and the log listener, then a Playthrough
 * prepares the runtime, launches and steps until Outcome has a value. Loading a gameplay scene
 * makes a new GameView, which the bot, the recorder and the photographer then work from. In a step
 * the bot acts first, the runtime runs a frame, and the view is refreshed before anything is
 * recorded from it.
 */
#include "Tools/Playtest/Play/Playthrough.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Service.h"
#include "Engine/Injection/Container.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferPickup.h"
#include "Game/Scripts/Launch.h"
#include "Tools/Playtest/Benchmark/Stopwatch.h"
#include "Tools/Playtest/Bots/MonkeyBot.h"
#include "Tools/Playtest/Bots/PlayerBot.h"
#include "Tools/Playtest/Commands.h"
#include "Tools/Playtest/Play/LogRecorder.h"

#include <fstream>
#include <ostream>

namespace Playtest {

namespace {

constexpr Vec2i DesktopSize{1280, 720};
constexpr Vec2i PhoneSize{540, 960};
constexpr double DrawingInterval = 2;
// In seconds, so 300 of them without progress end the run.
constexpr double StuckTime = 5 * 60;
constexpr float LastPanelTime = 1.5f; ///< The panel that ends a run stays this long, so that it is seen to open.

/// Writes into `overlay` a copy of the initial state's config that starts at another act.
void OverrideStartingAct(const std::filesystem::path& assets, const std::filesystem::path& overlay, int act)
{
    const std::filesystem::path config = "Configs/PlayerInitialStateConfig.yaml";
    std::filesystem::create_directories(overlay / config.parent_path());
    // The overlay's config has the same path as the shipped one and is found first, so the shipped
    // one needs a second name under which it can serve as the base.
    std::filesystem::copy_file(assets / config, overlay / "Configs/ShippedInitialState.yaml");
    std::ofstream(overlay / config) << "base: Configs/ShippedInitialState\nstartingAct: " << act << '\n';
}

/// A first clue to why a run does not end.
void LogStandstill(const GameView& game)
{
    const auto placeOf = [](const Component& thing) {
        return fmt::format("({:.1f}, {:.1f}, {:.1f})", thing.Position().x, thing.Position().y, thing.Position().z);
    };
    Log::Info("The player is at {}; window: {}; modal lock: '{}'; in combat: {}", placeOf(game.player),
        NameOf(game.Window()), game.modalLock.CurrentInteractor(), PlayerAbilityUser::IsActiveCombat);
    for (const EnemyUnit* enemy : game.Enemies())
        Log::Info("A {} is at {}", enemy->Model()->Object().Name(), placeOf(*enemy));
    for (const Ref<AbilityOfferPickup>& chest : game.chests.ActiveOffers()) {
        if (chest)
            Log::Info("A chest is at {}", placeOf(*chest));
    }
}

// Skilled and Idle both get a PlayerBot, which is handed the options as well.
std::unique_ptr<IBot> CreateBot(const PlayOptions& options)
{
    if (options.bot == EBot::Monkey)
        return std::make_unique<MonkeyBot>(options);
    return std::make_unique<PlayerBot>(options);
}

}

// The log listener comes first so that messages from the runtime's start are counted. The
// Playthrough is a temporary that is destroyed at the end of its statement, so the game has quit,
// and what it logged in doing so is in the report, before the JSON is written. The result is 0 for
// a defeat or a timeout too; only errors or a stuck run give 1.
int Play(const PlayOptions& options, std::ostream& output)
{
    RunReport report;
    const LogRecorder log(report);
    Playthrough(options, report).PlayToTheEnd();
    output << report.ToJson() << std::endl;
    return report.IsClean() ? 0 : 1;
}

// PrepareRuntime runs while members are still being initialised and may use only those declared
// before the runtime: the options, the report and the scratch folder. The same order, reversed,
// drops the view before the runtime, and the runtime before its folder.
Playthrough::Playthrough(const PlayOptions& options, RunReport& report)
    : _options(options)
    , _report(report)
    , _runtime(PrepareRuntime())
    , _bot(CreateBot(options))
    , _recorder(report)
{
    if (!options.shotsFolder.empty())
        _photographer.emplace(_runtime, options.shotsFolder);
    if (!options.soundFile.empty())
        _soundTrack.emplace(options.soundFile, Audio::LoopbackSampleRate);
    // Has to happen before Launch, or the first scene loaded could be missed.
    Service<Scene>().Loaded.Subscribe(*this, &Playthrough::OnSceneLoaded);
}

void Playthrough::PlayToTheEnd()
{
    Launch();
    while (!Outcome())
        Step();
    _report.outcome = *Outcome();
    // A run that ends on the boot screen has no player whose equipment could be recorded.
    if (!_game)
        return;
    _recorder.RecordEquipment(*_game);
    if (_report.outcome == EOutcome::Stuck || _report.outcome == EOutcome::Timeout)
        LogStandstill(*_game);
}

RuntimeOptions Playthrough::PrepareRuntime() const
{
    RuntimeOptions runtime;
    runtime.assetFolders = {FindAssetFolder()};
    if (_options.act) {
        const std::filesystem::path overlay = _scratch.Path() / "Assets";
        OverrideStartingAct(runtime.assetFolders.front(), overlay, *_options.act);
        // In front of the shipped assets, so that the overlay's config is the one found.
        runtime.assetFolders.insert(runtime.assetFolders.begin(), overlay);
    }
    runtime.saveFolder = _options.saveFolder.empty() ? _scratch.Path() : _options.saveFolder;
    runtime.registerTypes = RegisterTypes;
    runtime.seed = _options.seed;
    runtime.mobile = _options.phone;
    // A size given explicitly wins over the phone's and the desktop's.
    runtime.screenSize = _options.size.value_or(_options.phone ? PhoneSize : DesktopSize);
    runtime.display = _options.shotsFolder.empty() && !_options.timeDrawing ? EDisplay::None : EDisplay::Offscreen;
    runtime.quality = _options.lowQuality ? EQuality::Low : EQuality::High;
    runtime.audio = _options.soundFile.empty() ? EAudioDevice::None : EAudioDevice::Loopback;
    return runtime;
}

// The old view goes first, whatever scene follows, because it refers to objects of the former
// scene. The count must rise before MayStartNewGame is asked: with one new game allowed, the first
// scene gives 1 <= 1 and permits it, the second 2 <= 1 and does not.
void Playthrough::OnSceneLoaded()
{
    Scene& scene = Service<Scene>();
    _game.reset();
    if (scene.Name() != "Gameplay")
        return;
    ++_gameplayScenes;
    _game.emplace(scene.Services());
    scene.Services().Resolve<FirstStory>().CurrentActChanged.Subscribe(*this, &Playthrough::OnActStarted);
    _bot->BeginGame(*_game, MayStartNewGame());
}

void Playthrough::OnActStarted()
{
    const int act = _game->story.CurrentAct();
    _recorder.RecordAct(*_game);
    // Without a limit the optional is empty and equals no act, so the run is not stopped here.
    _hasReachedLastAct = act == _options.untilAct;
    if (_photographer)
        _photographer->OnActStarted(act);
}

// In the background time goes on but no frame runs, and the time is saved up for the next one. At
// 60 steps a second, 30 steps in the background make the following frame 31/60 of a second long.
void Playthrough::Step()
{
    const auto delta = static_cast<float>(1 / _options.fps);
    if (_game)
        _bot->Act(delta);
    _report.seconds += delta;
    _sinceLastFrame += delta;
    if (Service<Device>().IsInBackground())
        return;

    const int scenesBefore = _gameplayScenes;
    _runtime.Step(std::exchange(_sinceLastFrame, 0));
    ++_report.frames;

    // Scenes load inside the runtime's step, so a changed count marks the first frame of a new
    // gameplay scene. BeginScene must run before RecordFrame sees that frame.
    if (_gameplayScenes != scenesBefore)
        _recorder.BeginScene();
    if (_game) {
        _game->Refresh(delta);
        _recorder.RecordFrame(*_game);
    }
    // At 60 frames a second this is every 120th frame.
    if (_options.timeDrawing && _report.frames % static_cast<std::uint64_t>(DrawingInterval * _options.fps) == 0)
        TimeDrawing();
    if (_photographer)
        _photographer->Observe(_game ? &*_game : nullptr, _report.seconds);
    if (_soundTrack)
        _soundTrack->Append(Service<Audio>().TakeRecording());
}

void Playthrough::TimeDrawing()
{
    // The first builds what has come into view since the last, which a game that draws every frame has done already.
    _runtime.Draw();
    const Stopwatch stopwatch;
    _runtime.Draw();

    const FrameStatistics drawn = Service<Renderer>().Statistics();
    // Starts from zeros when nothing has been timed yet, so the first measurement is taken as it
    // is.
    const RunReport::Drawing most = _report.drawing.value_or(RunReport::Drawing());
    _report.drawing = {std::max(most.milliseconds, stopwatch.Milliseconds()),
        std::max(most.processorMilliseconds, stopwatch.ProcessorMilliseconds()),
        std::max(most.drawCalls, drawn.drawCalls), std::max(most.triangles, drawn.triangles)};
}

// The first condition that holds decides. A finished game ends the run only if no further new game
// is allowed; otherwise the bot still has the panel to answer. The time limit can come before a
// standstill is noticed: with 3 minutes allowed, the run times out at 180 seconds, short of the
// 300 for Stuck.
std::optional<EOutcome> Playthrough::Outcome() const
{
    if (_hasReachedLastAct)
        return EOutcome::Stopped;
    if (_game && _game->IsGameOver() && _game->WindowAge() >= LastPanelTime && !MayStartNewGame())
        return _game->Victory() ? EOutcome::Victory : EOutcome::Defeat;
    if (_recorder.SecondsWithoutProgress() >= StuckTime)
        return EOutcome::Stuck;
    if (_report.seconds >= _options.minutes * 60)
        return EOutcome::Timeout;
    return std::nullopt;
}

}
