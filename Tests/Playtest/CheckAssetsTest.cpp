/*
 * Plants many faults in a copy of the shipped assets, runs the checker over it once, and looks for
 * a message about each. The table drives everything: a row says which file to extend, with what
 * text, and which pattern a message must match. Because all faults are present together, one that
 * stopped the checker early would make other rows fail.
 */
#include "Tools/Playtest/Check/AssetChecker.h"

#include <fstream>

namespace Tests {

using namespace testing;
namespace fs = std::filesystem;

TEST(CheckAssetsTest, ReportsEveryKindOfFaultWithItsPlaceInOneRun)
{
    struct Fault {
        // Relative to the temporary root, so a row can plant an asset under Assets or a source
        // under Game.
        std::string file;
        std::string text; ///< Appended to the file.
        // A regular expression. Asset paths in it start below Assets, while source paths keep
        // their Game folder.
        std::string problem;
    };
    // Two rows append to this shipped table, so their patterns accept whatever line number the new
    // row gets.
    const std::string table = "Assets/Texts/LocalizationTable.yaml";
    const std::vector<Fault> faults{
        {"Assets/Models/Cut.glb", "glTF", "^Models/Cut.glb: "},
        {"Assets/Icons/Cut.png", "PNG", "^Icons/Cut.png: "},
        {"Assets/Sounds/Cut.ogg", "OggS", "^Sounds/Cut.ogg: "},
        {"Assets/Configs/Syntax.yaml", "type: [\n", "^Configs/Syntax.yaml:[0-9]+: "},
        {"Assets/Configs/Field.yaml", "base: Configs/Weapons/Ak\ndamge: 1\n", "^Configs/Field.yaml:2: .*damge"},
        {"Assets/Templates/Base.yaml", "components:\n  Nonesuch: {}\n", "^Templates/Base.yaml:2: .*Nonesuch"},
        {"Assets/Templates/Heir.yaml", "base: Templates/Base\nlayer: Nowhere\n", "^Templates/Heir.yaml:2: .*Nowhere"},
        {"Assets/Templates/Heir2.yaml", "base: Templates/Base\nchildren: {}\n", "^Templates/Base.yaml:2: "},
        {"Assets/Templates/Wakes.yaml",
            "components:\n  ClipPlayer: {playOnEnable: true, clip: Configs/Clips/LogBreak}\n",
            "^Templates/Wakes.yaml:1: "},
        {"Assets/Configs/Mute.yaml", "base: Configs/Weapons/Ak\nshootSoundKey: pew\n", "^Configs/Mute.yaml:2: .*'pew'"},
        {"Assets/Configs/Anon.yaml", "base: Configs/Weapons/Ak\nname: gun\n", "^Configs/Anon.yaml:2: .*text 'gun'"},
        {"Assets/Configs/Dud.yaml", "base: Configs/Upgrades/Fury\nkey: Atack\n",
            "^Configs/Dud.yaml:2: .*one of Attack"},
        {"Assets/Configs/Gap.yaml", "base: Configs/UpgradesConfig\nupgradeConfigPool: [null]\n",
            "^Configs/Gap.yaml:2: .*no empty entry"},
        {"Assets/Configs/Long.yaml", "base: Configs/Weapons/Ak.yaml\n", "^Configs/Long.yaml:1: .*or an extension"},
        {"Assets/Configs/Hop.yaml", "base: Configs/Enemies/Abilities/Leap\njumpTrigger: IsDead\n",
            "^Configs/Hop.yaml:2: .*Trigger 'IsDead'"},
        {"Assets/Templates/Relay.yaml",
            "components:\n  AnimationEvents: {}\n"
            "  AnimationEventToConfiguredEvent: {animationEvents: ., events: [{itemOne: Wink, itemTwo: []}]}\n",
            "^Templates/Relay.yaml:3: .*'Wink'"},
        {"Assets/Templates/Label.yaml", "components:\n  Text: {}\n  I18nElement: {key: Howdy}\n",
            "^Templates/Label.yaml:3: .*'Howdy'"},
        {table, "  - {key: half, valueEN: Half, valueRU: \"\"}\n", "Table.yaml:[0-9]+: .*Russian text for 'half'"},
        {table, "  - {key: weapon_ak, valueEN: A, valueRU: B}\n", "Table.yaml:[0-9]+: .*one row for 'weapon_ak'"},
        {"Assets/Templates/Spare.yaml",
            "base: Templates/Pickups/Gas\ncomponents:\n  GrabItem: {saveId: WheelDelivered}\n",
            ":[0-9]+: .*unique save id.*WheelDelivered"},
        {"Assets/Scenes/Twins.yaml",
            "base: Scenes/Sandbox\nchildren:\n  Twin: {base: Templates/Pickups/Engine, active: false}\n",
            "^Templates/Pickups/Engine.yaml:[0-9]+: .*one object"},
        {"Game/A.cpp", "p.PlaySound(\n\"boing\", 1);\n", "^Game/A.cpp:1: .*sound 'boing'"},
        {"Game/B.cpp", "constexpr std::array Notes{\"plop\", \"la\"};\np.PlaySound(Notes[i]);",
            "^Game/B.cpp:1: .*'la'"},
        {"Game/C.cpp", "\np.PlaySound(Choose(1, 2));\n", "^Game/C.cpp:2: expected a literal"},
        {"Game/D.cpp", "Localizer::Translate(\"hello\");\n", "^Game/D.cpp:1: .*text 'hello'"},
        {"Game/E.cpp", "a.SetBool(\"Flying\", true);\n", "^Game/E.cpp:1: .*'Flying'"},
        {"Game/F.cpp", "void F::OnAnimationEvent(const std::string& e)\n{\n    if (e == \"Blink\")\n}\n",
            "^Game/F.cpp:3: .*Event 'Blink'"},
    };

    const Playtest::TemporaryFolder root;
    // The rows inherit from shipped files such as Configs/Weapons/Ak, so these must be there.
    // Working on a copy keeps the real assets unchanged.
    fs::copy(Engine::FindAssetFolder(), root.Path() / "Assets", fs::copy_options::recursive);
    for (const Fault& fault : faults) {
        fs::create_directories((root.Path() / fault.file).parent_path());
        // Append mode creates a missing file and extends an existing one, as the localization
        // table needs. The temporary stream closes at the end of the statement, so the text is on
        // disk before the checker starts.
        std::ofstream(root.Path() / fault.file, std::ios::app) << fault.text;
    }

    const Playtest::AssetChecker checker(root.Path() / "Assets");

    // Each fault needs at least one matching message; the order of messages and any further ones
    // do not matter.
    for (const Fault& fault : faults)
        EXPECT_THAT(checker.Problems(), Contains(ContainsRegex(fault.problem))) << fault.file;
}

}
