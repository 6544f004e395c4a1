/*
 * Checks that prefetching a data file loads the assets it names, directly or through other data
 * files, on other threads and without repeats. Thing is a minimal asset whose loader records the
 * file and the calling thread in the shared log, and the tests compare that log with what they
 * asked for. Since the work happens in the background, a test first polls the log until the
 * expected reads have arrived.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Tests/Support/EngineTest.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace Tests {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Remembers who read which file.
struct Reads {
    // Loaders on several threads write here while the test thread counts, so the list is guarded
    // by the mutex. Only the file name is kept, as in "One.thing".
    void Note(const std::filesystem::path& file)
    {
        const std::lock_guard lock(mutex);
        readers.emplace_back(file.filename().string(), std::this_thread::get_id());
    }

    std::size_t Count()
    {
        const std::lock_guard lock(mutex);
        return readers.size();
    }

    std::size_t Count(const std::string& file)
    {
        const std::lock_guard lock(mutex);
        return std::ranges::count(readers, file, &std::pair<std::string, std::thread::id>::first);
    }

    std::mutex mutex;
    std::vector<std::pair<std::string, std::thread::id>> readers;
};

// Shared by all tests because the static loader has no other way to reach a test; SetUp empties
// it.
Reads reads;

struct Thing final : Asset {
    static constexpr std::string_view Extension = ".thing";

    static std::unique_ptr<Thing> Load(const std::filesystem::path& file)
    {
        // Noted before the content is judged, so a failed load counts as a read too.
        reads.Note(file);
        if (ReadFile(file) == "broken")
            throw std::runtime_error("expected a thing");
        return std::make_unique<Thing>();
    }
};

class PrefetcherTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        reads.readers.clear();
        Service<AssetLibrary>().AllowPrefetch<Thing>();
    }

    /// Waits for the other threads, at most a few seconds.
    static bool Eventually(const std::function<bool()>& condition)
    {
        // At most 500 waits of 10 ms, about 5 seconds. The condition is asked once more at the end
        // to give the result.
        for (int wait = 0; wait < 500 && !condition(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return condition();
    }
};

TEST_F(PrefetcherTest, ReadsWhatADataFileNamesThroughOthersOnceAndOffTheFrameThread)
{
    // Scene leads to Base, Base to Nested, and Nested back to Base, so the walk must survive a
    // cycle. Along the way it meets Things/One, Things/Two and Things/Three, and a string that
    // names no asset.
    WriteAsset("Data/Scene.yaml", "{base: Data/Base, children: {Lamp: {components: {Holder: {thing: Things/One}}}}}");
    WriteAsset("Data/Base.yaml", "{components: {Holder: {template: Data/Nested, names: [Not a name, Things/Two]}}}");
    WriteAsset("Data/Nested.yaml", "{other: Data/Base, thing: Things/Three}");
    for (const char* name : {"One", "Two", "Three"})
        WriteAsset(fmt::format("Things/{}.thing", name), "fine");
    AssetLibrary& assets = Service<AssetLibrary>();

    assets.Prefetch("Data/Scene");
    ASSERT_TRUE(Eventually([] { return reads.Count() == 3; }));
    for (const char* name : {"One", "Two", "Three"})
        assets.Load<Thing>(fmt::format("Things/{}", name));
    assets.Prefetch("Data/Scene");
    assets.Prefetch("Data/Nested");

    // Gives a wrong second read the time to show up before the count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(reads.Count(), 3) << "nothing is read twice";
    for (const auto& [file, reader] : reads.readers)
        EXPECT_NE(reader, std::this_thread::get_id()) << file;
}

TEST_F(PrefetcherTest, LeavesAloneWhatWasLoadedAndReportsAFailureAsTheLoadWould)
{
    WriteAsset("Data/Scene.yaml", "{things: [Things/Loaded, Things/Broken, Things/Last]}");
    WriteAsset("Things/Loaded.thing", "fine");
    WriteAsset("Things/Broken.thing", "broken");
    WriteAsset("Things/Last.thing", "fine");
    AssetLibrary& assets = Service<AssetLibrary>();
    assets.Load<Thing>("Things/Loaded");

    assets.Prefetch("Data/Scene");
    // Last is listed after Broken, so its read also shows that a failed file does not keep the
    // others from being prefetched.
    ASSERT_TRUE(Eventually([] { return reads.Count("Last.thing") == 1; }));
    EXPECT_THAT([&] { assets.Load<Thing>("Things/Broken"); },
        ThrowsMessage<AssetError>(AllOf(HasSubstr("Things/Broken.thing"), HasSubstr("expected a thing"))));
    EXPECT_EQ(reads.Count("Loaded.thing"), 1);
    EXPECT_EQ(reads.Count("Broken.thing"), 1);
}

}
}
