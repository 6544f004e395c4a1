/*
 * Checks the saved-value format on its own, then the store built on it. The store keeps each value
 * as Base64 text of a binary message in the stored settings. Damage can therefore show up at three
 * levels: the text, the bytes, or the type of the value, and each has its own error.
 */
#include "Engine/Core/Files.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Scripts/Integrations/Saves/Base64.h"
#include "Game/Scripts/Integrations/Saves/BinaryMessage.h"
#include "Game/Scripts/Integrations/Saves/StoredSettingsSaveLoad.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

TEST(StoredValueTest, RefusesEveryTruncationAndAnyClaimedSize)
{
    for (const SavedValue& value : {SavedValue(7), SavedValue(SavedNames{"A", {}, {}, "A"}),
             SavedValue(SavedItems{EGrabItemType::Gas}), SavedValue(SavedLevels{{"A", 1}, {"B", 2}})}) {
        const std::string bytes = WriteBinaryMessage(value);
        EXPECT_EQ(ReadBinaryMessage(bytes), value);
        // Stops one short of the full size, so every proper prefix is tried, the empty one
        // included.
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_THROW(ReadBinaryMessage(bytes.substr(0, length)), SerializationError) << length;
    }

    // An array of two thousand million nulls, in twenty bytes.
    std::string bytes = WriteBinaryMessage(SavedNames{});
    // Nine bytes replace the four that stand before the last one, so the message keeps its final
    // byte and grows by five.
    bytes.replace(bytes.size() - 5, 4, "\xFF\xFF\xFF\x7F\x0E\xFF\xFF\xFF\x7F");
    EXPECT_THROW(ReadBinaryMessage(bytes), SerializationError);
}

using SaveLoadTest = GameTest;

TEST_F(SaveLoadTest, KeepsValuesBetweenLaunchesAndTellsAbsentFromEmpty)
{
    StoredSettingsSaveLoad store;
    store.Save("PlayerLevel", 5);
    store.Save("Abilities", SavedNames{});
    store.Save("Gone", true);
    store.Delete("Gone");
    Service<StoredSettings>().SetString("Blank", "");
    Relaunch();

    EXPECT_EQ(store.Load("PlayerLevel", 0), 5);
    // A saved empty list counts as present, so the default must not come back. The deleted key
    // above is the opposite case.
    EXPECT_EQ(store.Load("Abilities", SavedNames{"default"}), SavedNames{});
    EXPECT_FALSE(store.Load("Gone", false));
    EXPECT_EQ(store.Load("Blank", 3), 3);
}

TEST_F(SaveLoadTest, DamageRaisesItsOwnErrorAndLeavesTheTextAlone)
{
    StoredSettingsSaveLoad store;
    StoredSettings& settings = Service<StoredSettings>();
    settings.SetString("Text", "not base64!!");
    settings.SetString("Bytes", EncodeBase64("rubbish"));
    store.Save("Flag", true);

    EXPECT_THROW(store.Load("Text", 0), FormatError);
    EXPECT_THROW(store.Load("Bytes", 0), SerializationError);
    // The stored bool is intact and only the requested type is wrong, hence a cast error and not a
    // format one.
    EXPECT_THROW(store.Load("Flag", 0), InvalidCastError);
    EXPECT_EQ(store.LoadOrDefault("Text", 4), 4);
    // Exactly one warning: the strict loads above throw without logging, and only the load that
    // falls back to its default reports the key.
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("Text")));
    EXPECT_EQ(settings.GetString("Text"), "not base64!!");
}

}

}
