/*
 * Checks that settings survive a relaunch, a damaged file and a failed write. The tests go through
 * the settings service and then look at the file in the save folder itself, so they depend on its
 * name, its JSON layout and the names of its side files.
 */
#include "Engine/Storage/StoredSettings.h"

#include "Engine/Core/Files.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

class StoredSettingsTest : public EngineTest {
protected:
    static StoredSettings& Settings() { return Service<StoredSettings>(); }
    fs::path File() const { return options.saveFolder / "settings.json"; }
};

TEST_F(StoredSettingsTest, KeepsEachKindAndReadsAnotherKindAsTheDefault)
{
    Settings().SetString("text", "Дробовик");
    // The lowest int is written as a difference because 2147483648 does not fit an int literal.
    Settings().SetInt("int", -2147483647 - 1);
    Settings().SetFloat("float", 0.1f);
    Relaunch();

    EXPECT_EQ(Settings().GetString("text"), "Дробовик");
    EXPECT_EQ(Settings().GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(Settings().GetFloat("float"), 0.1f);
    EXPECT_EQ(Settings().GetInt("text", 7), 7);
    EXPECT_EQ(Settings().GetInt("float", 7), 7);
    EXPECT_EQ(Settings().GetString("int", "none"), "none");
}

TEST_F(StoredSettingsTest, ATruncatedFileIsKeptAsideAndTheLastGoodCopyIsUsed)
{
    Settings().SetInt("act", 4);
    // Shuts down first, so that the file is written and nothing overwrites the damage done next.
    runtime.reset();
    fs::resize_file(File(), 6);
    const std::string truncated = ReadFile(File());

    Relaunch();
    EXPECT_EQ(Settings().GetInt("act"), 4);
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("settings.json is damaged")));
    Settings().Flush();
    EXPECT_EQ(ReadFile(File().string() + ".damaged-1"), truncated);
    EXPECT_THAT(ReadFile(File()), HasSubstr("\"act\": 4"));
}

TEST_F(StoredSettingsTest, AFailedWriteIsLoggedLosesNothingAndIsTriedAgain)
{
    Settings().SetInt("act", 4);
    Settings().Flush();

    const fs::path temporary = File().string() + ".new";
    // Writes to this Linux device fail as if the disk were full, so the link makes the write to
    // the temporary file fail while the real file stays untouched.
    fs::create_symlink("/dev/full", temporary);
    Settings().SetInt("act", 5);
    Settings().Flush();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("No space left")));
    EXPECT_THAT(ReadFile(File()), HasSubstr("\"act\": 4"));

    fs::remove(temporary);
    // Nothing is set again, so the value 5 can only come from the change kept after the failure.
    Settings().Flush();
    EXPECT_THAT(ReadFile(File()), HasSubstr("\"act\": 5"));
}

}

}
