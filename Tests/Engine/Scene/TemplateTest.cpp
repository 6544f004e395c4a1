/*
 * Checks how YAML assets become objects: inheritance and overrides, links between objects,
 * injection, and the messages for bad input. Small test types describe their fields, and the tests
 * write assets, create or load objects from them and read the fields back. The types must be
 * registered before an asset names them, which the fixture's SetUp does.
 */
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Installer.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

namespace {

struct LampConfig final : Config {
    void Describe(Fields& fields) override
    {
        fields.Required("watts", watts);
        // Comes after the field is read, so it judges the value from the asset: a watts of 0 is
        // present but refused.
        fields.Check(watts > 0, "watts", "a positive number");
        fields.Data("spare", spare);
    }

    int watts = 0;
    // Lets a config point to another one, and so to itself, which the test of cycles uses.
    const LampConfig* spare = nullptr;
};

struct Lamp final : Component {
    struct Wire {
        void Describe(Fields& fields) { fields.Data("to", to); }
        Ref<Lamp> to;
    };

    void Describe(Fields& fields) override
    {
        fields.Data("color", color);
        fields.Data("height", height);
        fields.Data("config", config);
        fields.Data("wires", wires);
        fields.Data("shade", shade);
        fields.Data("onLit", onLit);
        fields.Action("Blink", [this] { ++blinks; });
    }

    Color color;
    float height = 1;
    const LampConfig* config = nullptr;
    std::vector<Wire> wires;
    Template<Lamp> shade;
    ConfiguredEvent onLit;
    int blinks = 0;
};

struct Plug final : Component {
    void Describe(Fields& fields) override { fields.Inject(lamp); }
    // Remembers whether injection had already happened, which can't be told afterwards from the
    // reference alone.
    void Awake() override { hadLampAtWake = static_cast<bool>(lamp); }

    Ref<Lamp> lamp;
    bool hadLampAtWake = false;
};

// Needs a Lamp on the same object, as the result of GetComponent is dereferenced unchecked.
struct LampInstaller final : Installer {
    void InstallBindings(ContainerBuilder& builder) override { builder.Instance(*GetComponent<Lamp>()); }
};

class TemplateTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Register<LampConfig, Lamp, Plug, LampInstaller>();
    }
};

// Two instances of one template must share what they inherit but not the objects they link to:
// each wire and event target leads to the Bulb of its own instance.
TEST_F(TemplateTest, InheritsOverridesAndLinksEachInstanceToItsOwnObjects)
{
    WriteAsset("Dim.yaml", "{type: LampConfig, watts: 25}");
    WriteAsset("Post.yaml", R"(
components:
  Lamp:
    color: FF000080
    height: 3
    config: Dim
    wires: [{to: /Bulb}]
    onLit: [{target: Bulb, action: Blink}, {target: Bulb, action: Deactivate}]
children:
  Bulb: {position: [0, 0, 1], components: {Lamp: }}
)");
    SceneObject& street = Create(R"(
scale: 2
children:
  Left: {base: Post, rotation: [0, 90, 0]}
  Right: {base: Post, components: {Lamp: {height: 5, config: {base: Dim, watts: 60}}}}
)");
    Lamp& left = *street.Find("Left")->GetComponent<Lamp>();
    Lamp& right = *street.Find("Right")->GetComponent<Lamp>();
    EXPECT_EQ(left.config->Name(), "Dim");
    EXPECT_EQ(right.config->watts, 60);
    EXPECT_EQ(right.height, 5);
    // The colour comes from the template, its last byte 80 being the alpha: 128 of 255.
    EXPECT_EQ(right.color, (Color{1, 0, 0, 128 / 255.0f}));
    // The Bulb's (0, 0, 1) is turned by 90 degrees about y to (1, 0, 0), and the street's scale of
    // 2 makes it (2, 0, 0).
    EXPECT_LT(Distance(left.wires.at(0).to->Position(), {2, 0, 0}), 1e-5);

    // Runs both calls listed in the template, so the right Bulb blinks once and is switched off,
    // while the left one must notice nothing.
    right.onLit.Invoke();
    EXPECT_EQ(right.wires.at(0).to->blinks, 1);
    EXPECT_FALSE(street.Find("Right/Bulb")->IsActive());
    EXPECT_EQ(left.wires.at(0).to->blinks, 0);
}

TEST_F(TemplateTest, InstancesAreInjectedBeforeTheyWakeActiveOrNot)
{
    // Plug stands before the Lamp and the installer that binds it, so injection can't depend on
    // the order of the components.
    WriteAsset("Scenes/Test.yaml", "components: {Plug: , Lamp: , LampInstaller: }");
    Service<Scene>().Load("Test");
    Step();
    EXPECT_TRUE(Service<Scene>().Find<Plug>()->hadLampAtWake);
    // An inactive object has not woken, so the reference itself is checked here and not the flag
    // set in Awake.
    EXPECT_TRUE(Create("{active: false, components: {Plug: }}").GetComponent<Plug>()->lamp);
}

TEST_F(TemplateTest, ABadAssetGivesFileLineAndWhatWasExpected)
{
    WriteAsset("Empty.yaml", "{}");
    WriteAsset("Loop.yaml", "{type: LampConfig, watts: 1, spare: Loop}");
    const std::pair<std::string, std::string> cases[] = {
        {"Lamp: {heigth: 2}", "Bad.yaml:2: unknown field 'heigth', expected one of"},
        {"Lamp: {height: tall}", "Bad.yaml:2: expected a number for height, found 'tall'"},
        {"Lamp: {color: red}", "Bad.yaml:2: expected a colour"},
        {"Lantern:", "Bad.yaml:2: expected a component class, found 'Lantern'"},
        {"Lamp: {config: Nowhere}", "Bad.yaml:2: expected the asset Nowhere.yaml to exist"},
        {"Lamp: {config: ../Secret}", "Bad.yaml:2: expected a name inside the assets"},
        {"Lamp: {config: {type: LampConfig}}", "Bad.yaml:2: expected the field watts"},
        {"Lamp: {config: {type: LampConfig, watts: 0}}", "Bad.yaml:2: expected a positive number for watts"},
        {"Lamp: {config: Loop}", "Loop.yaml:1: expected no cycle"},
        {"Lamp: {shade: Empty}", "Bad.yaml:2: expected a template with a Lamp"},
        {"Lamp: {wires: [{to: Bulb}]}", "Bad.yaml:2: expected the path of an object"},
        {"Lamp: {onLit: [{target: ., action: Burst}]}", "Bad.yaml:2: expected '.' to have a component with the action"},
        {"Lamp: {height: [}", "Bad.yaml:2: "},
        {"Lamp:\nbase: Bad", "Bad.yaml:3: expected a base that does not inherit from itself"},
        {"Lamp:\nchildren: {Again: {base: Bad}}", "Bad.yaml:3: expected the children to end"},
    };
    for (const auto& [yaml, message] : cases) {
        WriteAsset("Bad.yaml", "components:\n  " + yaml);
        // Starts afresh for each case; Empty.yaml and Loop.yaml are written once before the loop
        // and have to outlast this.
        SetUp();
        EXPECT_THAT([] { Template<>::Load("Bad"); }, testing::ThrowsMessage<AssetError>(testing::StartsWith(message)));
    }
}

}

}
