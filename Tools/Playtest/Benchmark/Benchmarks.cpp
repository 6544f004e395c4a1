/*
 * Measures the game's speed in a crowded fight and while loading, and writes each result as one
 * line of JSON. Both entry points pass their measurement to a shared wrapper that watches the log
 * and turns logged errors into exit code 1. Each measurement starts its own runtime on a temporary
 * save folder, so no earlier progress affects the figures. Frames are drawn only when the screen
 * has a quality; otherwise there is no display and only the simulation is timed.
 */
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Launch.h"
#include "Tools/Playtest/Benchmark/AllocationCounter.h"
#include "Tools/Playtest/Benchmark/HordeFight.h"
#include "Tools/Playtest/Benchmark/Stopwatch.h"
#include "Tools/Playtest/Commands.h"
#include "Tools/Playtest/Play/LogRecorder.h"
#include "Tools/Playtest/Play/RunReport.h"
#include "Tools/Playtest/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <numeric>
#include <ostream>
#include <sys/resource.h>

namespace Playtest {

namespace {

using Json = nlohmann::ordered_json;

// Game time per step, however long the step really takes. The 900 warm-up frames are therefore 15
// seconds of play.
constexpr float FrameTime = 1.0f / 60;
/// Long enough for the crowd to close in and for the first corpses to be gone.
constexpr int WarmUpFrames = 900;
/// The last of them, in which the renderer builds its shaders.
constexpr int DrawnWarmUpFrames = 30;

double Rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

// Takes a copy, so sorting leaves the caller's samples in frame order. Needs at least one sample
// and a percentage below 100: with 200 samples, 99 picks index 198, the second largest.
double Percentile(std::vector<double> samples, std::size_t percent)
{
    std::ranges::sort(samples);
    return Rounded(samples[samples.size() * percent / 100]);
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes, as the peak since the process began, so starting and warming
    // up count too.
    return Rounded(static_cast<double>(usage.ru_maxrss) / 1024);
}

/// As the game starts in `firstScene`.
RuntimeOptions RuntimeFor(const BenchmarkScreen& screen, const TemporaryFolder& saves, const std::string& firstScene)
{
    RuntimeOptions options{.assetFolders = {FindAssetFolder()},
        .saveFolder = saves.Path(),
        .registerTypes = RegisterTypes,
        .prefetch = LaunchData(firstScene),
        .quality = screen.quality};
    options.mobile = true;
    // Must agree with the callers' own test of the quality, which decides whether they draw.
    options.display = screen.quality ? EDisplay::Offscreen : EDisplay::None;
    options.screenSize = screen.size;
    return options;
}

void RunFrame(Runtime& runtime, bool isDrawn)
{
    runtime.Step(FrameTime);
    if (isDrawn)
        runtime.Draw();
}

/// Runs a benchmark without the log's chatter, prints its report, and fails if it logged an error.
int Report(std::ostream& output, const std::function<Json()>& benchmark)
{
    // Declared before the recorder that refers to it, so that it is destroyed after it.
    RunReport logged;
    const LogRecorder log(logged);
    Log::SetPrintLevel(Log::ELevel::Warning);
    const Json report = benchmark();
    // The report is printed even if errors were logged; only the exit code tells the difference.
    output << report.dump() << std::endl;
    return logged.errors == 0 ? 0 : 1;
}

Json MeasureHorde(const HordeOptions& options)
{
    const bool isDrawn = options.screen.quality.has_value();
    // Declared before the runtime, so the folder is still there while the runtime shuts down.
    const TemporaryFolder saves;
    Runtime runtime(RuntimeFor(options.screen, saves, "Sandbox"));
    Launch("Sandbox");
    runtime.Step(FrameTime);
    // The fight looks up the player in the current scene's services, so the scene has to be
    // launched first.
    HordeFight fight(options.enemies, options.coins);
    // Counts down so that the drawn frames come last: 870 are only stepped, then 30 are drawn too.
    for (int left = WarmUpFrames; left > 0; --left) {
        fight.Sustain();
        RunFrame(runtime, isDrawn && left <= DrawnWarmUpFrames);
    }

    // Full size from the start, so that storing a sample never allocates inside the stretch being
    // counted.
    std::vector<double> frameTimes(options.frames);
    std::vector<double> processorTimes(options.frames);
    std::vector<double> physicsTimes(options.frames);
    std::vector<double> allocations(options.frames);
    FrameStatistics heaviest;
    const PhysicsWorld& physics = Service<PhysicsWorld>();
    const int killsBefore = fight.Kills();
    for (int frame = 0; frame < options.frames; ++frame) {
        // The solver time and the allocation count are running totals, so each frame's share is
        // the difference between two readings. Only this thread's allocations are counted.
        const double solverSeconds = physics.SolverSeconds();
        const std::uint64_t allocated = AllocationCount();
        const Stopwatch stopwatch;
        fight.Sustain();
        RunFrame(runtime, isDrawn);
        frameTimes[frame] = stopwatch.Milliseconds();
        processorTimes[frame] = stopwatch.ProcessorMilliseconds();
        physicsTimes[frame] = (physics.SolverSeconds() - solverSeconds) * 1000;
        allocations[frame] = static_cast<double>(AllocationCount() - allocated);
        if (isDrawn) {
            const FrameStatistics drawn = Service<Renderer>().Statistics();
            // Each maximum is kept separately: frames with 100 calls and 5000 triangles, then 80
            // and 9000, give 100 and 9000.
            heaviest = {std::max(heaviest.drawCalls, drawn.drawCalls), std::max(heaviest.triangles, drawn.triangles)};
        }
    }

    // Kills made during the warm-up are subtracted. Mean and median allocations differ when a few
    // frames allocate a lot: one frame of 1000 among 99 of none gives a mean of 10 and a median of
    // 0. Peak memory is read here, before the screenshot could raise it.
    Json report{{"enemies", options.enemies}, {"coins", options.coins}, {"frames", options.frames},
        {"kills", fight.Kills() - killsBefore}, {"frame_ms_p50", Percentile(frameTimes, 50)},
        {"frame_ms_p99", Percentile(frameTimes, 99)}, {"physics_ms_p50", Percentile(physicsTimes, 50)},
        {"processor_ms_p50", Percentile(processorTimes, 50)}, {"processor_ms_p99", Percentile(processorTimes, 99)},
        {"allocations_per_frame", Rounded(std::reduce(allocations.begin(), allocations.end()) / options.frames)},
        {"allocations_p50", Percentile(allocations, 50)}, {"peak_rss_mb", PeakMegabytes()}};
    if (isDrawn) {
        report["draw_calls"] = heaviest.drawCalls;
        report["triangles"] = heaviest.triangles;
        if (!options.picture.empty())
            runtime.Screenshot().SavePng(options.picture);
    }
    return report;
}

Json MeasureLoading(const BenchmarkScreen& screen)
{
    const TemporaryFolder saves;
    // Started before the runtime is built, so that its construction counts as part of the boot.
    const Stopwatch boot;
    Runtime runtime(RuntimeFor(screen, saves, "Boot"));
    Launch();
    RunFrame(runtime, screen.quality.has_value());
    Json report{{"boot_ms", Rounded(boot.Milliseconds())}};

    // The same scene is loaded twice in one runtime. The second time shows what a restart costs
    // once the first load has been paid for. Both include the first frame after the load.
    for (const char* load : {"first_game_ms", "restart_ms"}) {
        const Stopwatch stopwatch;
        Service<Scene>().Load("Gameplay");
        RunFrame(runtime, screen.quality.has_value());
        report[load] = Rounded(stopwatch.Milliseconds());
    }
    return report;
}

}

int Horde(const HordeOptions& options, std::ostream& output)
{
    return Report(output, [&] { return MeasureHorde(options); });
}

int TimeLoading(const BenchmarkScreen& screen, std::ostream& output)
{
    return Report(output, [&] { return MeasureLoading(screen); });
}

}
