/*
 * Runs an engine for one test inside a temporary folder. The constructor prepares the folder,
 * options and log capture, `SetUp` starts the runtime, and the test then advances it frame by
 * frame. Input takes the same path: an event is posted, then a frame runs. The destructor stops
 * the runtime and fails the test if errors remain.
 */
#include "Tests/Support/EngineTest.h"

#include "Engine/Ui/UiSystem.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace Tests {

EngineTest::EngineTest()
{
    std::string name = std::filesystem::temp_directory_path() / "stallwood-test-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` is the real path only after this call.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Cannot create " + name);
    folder = name;
    options.assetFolders = {folder / "Assets", FindAssetFolder()};
    options.saveFolder = folder / "Saves";

    Log::SetPrintLevel(Log::ELevel::Warning);
    // Subscribed before a runtime exists, so messages from its start are collected too.
    Log::Written.Subscribe(owner, [this](Log::ELevel level, std::string_view line) {
        (level == Log::ELevel::Error ? _errors : level == Log::ELevel::Warning ? warnings : infos).emplace_back(line);
    });
}

EngineTest::~EngineTest()
{
    // Stopped first, so that errors logged while shutting down still count and the folder is no
    // longer in use when it is removed.
    runtime.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
    std::error_code ignored;
    // With an error code a failed removal does not throw, which would end the process from a
    // destructor.
    std::filesystem::remove_all(folder, ignored);
}

void EngineTest::SetUp()
{
    Relaunch();
}

void EngineTest::Relaunch()
{
    runtime.reset();
    runtime.emplace(options);
}

void EngineTest::WriteAsset(const std::string& file, const std::string& contents)
{
    const std::filesystem::path path = folder / "Assets" / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

SceneObject& EngineTest::Create(const std::string& yaml, SceneObject* parent)
{
    // A new name for each call, Test1, Test2 and so on, keeps one object's text from replacing
    // another's.
    const std::string name = fmt::format("Templates/Test{}", ++_createdCount);
    WriteAsset(name + ".yaml", yaml);
    return Template<>::Load(name).Instantiate(parent);
}

void EngineTest::Step(int frames, float delta)
{
    for (int i = 0; i < frames; ++i)
        runtime->Step(delta);
}

void EngineTest::StepFor(float seconds, float delta)
{
    // Rounds to the nearest frame: at 1/60, 0.01 seconds runs one frame and 0.005 runs none.
    Step(static_cast<int>(std::lround(seconds / delta)), delta);
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds)
{
    for (float elapsed = 0; elapsed < seconds && !condition(); elapsed += FrameDelta)
        Step();
    // Asked again after the loop, so a condition met by the last frame counts. It can be called
    // twice in a row and should not change anything.
    return condition();
}

void EngineTest::Send(InputEvent event)
{
    Service<Input>().Post(std::move(event));
    Step();
}

void EngineTest::Tap(EKey key)
{
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void EngineTest::Click(Vec2 pixel)
{
    if (options.mobile) {
        // Both events carry finger 0, so the release belongs to the same touch.
        Send(TouchEvent{0, ETouchPhase::Began, pixel});
        Send(TouchEvent{0, ETouchPhase::Ended, pixel});
    } else {
        Send(MouseButtonEvent{pixel, true});
        Send(MouseButtonEvent{pixel, false});
    }
}

Vec2 EngineTest::CenterOf(const SceneObject& element)
{
    return UiSystem::ScreenRectOf(element).Center();
}

}
