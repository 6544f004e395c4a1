/*
 * Holds the save converter to a file of reference lines, each with a value and its stored form.
 * Every line is converted in both directions through string streams, and each result is compared
 * with the matching field.
 */
#include "Engine/Core/Files.h"
#include "Engine/Runtime/Runtime.h"
#include "Tools/Playtest/Commands.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace Tests {

using namespace Engine;

namespace {

using Json = nlohmann::ordered_json;

// The whole output is parsed as one JSON document, so pass a single line at a time.
Json Convert(bool encode, const std::string& line)
{
    std::istringstream input(line);
    std::ostringstream output;
    Playtest::ConvertSaves(encode, input, output);
    return Json::parse(output.str());
}

TEST(StoredValueTest, ReadsAndWritesExactlyWhatTheReferenceFormatterDoes)
{
    std::istringstream lines(
        ReadFile(FindAssetFolder() / "../Tests/Game/Scripts/Integrations/Saves/StoredValues.jsonl"));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        const Json reference = Json::parse(line);
        EXPECT_EQ(Convert(false, line)["value"], reference["value"]);
        EXPECT_EQ(Convert(true, line)["stored"], reference["stored"]) << reference["value"];
    }
    // Without this, an empty reference file would pass.
    EXPECT_GT(count, 0);
}

}

}
