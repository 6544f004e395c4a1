/*
 * Imports one small sample model, whole or damaged, and checks the nodes, clips, sprites and
 * attachments that come of it. The fixture writes the sample into the asset folder so that tests
 * can load it by name, and there a failure must be an AssetError that names the file. The
 * ModelImport tests skip the library and hand bytes straight to ImportGltf. The rest pose checked
 * first, with the tip at (-1, 0, 3), is what the attachment tests build on.
 */
#include "Engine/Rendering/Model.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/GltfImport.h"
#include "Engine/Rendering/MergedMesh.h"
#include "Engine/Rendering/NodeAttachment.h"
#include "Engine/Rendering/Sprite.h"
#include "Tests/Engine/Rendering/SampleModel.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        WriteAsset("Sample.glb", SampleModelFile());
    }

    // Changes the first match only and packs the text into a model file again. If the sample no
    // longer holds the text, replace throws std::out_of_range, so an outdated case fails instead
    // of testing an undamaged model.
    static std::string Damaged(const std::string& from, const std::string& to)
    {
        std::string text = SampleModelText();
        return SampleModelFile(text.replace(text.find(from), from.size(), to));
    }
};

TEST_F(ModelTest, MirrorsNodesAndClipsIntoTheWorldsAxes)
{
    const Model& model = Service<AssetLibrary>().Load<Model>("Sample");
    // The tip hangs from the arm, and a parent must come before its child in the node list.
    EXPECT_LT(model.FindNode("Arm"), model.FindNode("Tip"));
    EXPECT_EQ(Vec3(model.Nodes()[model.FindNode("Tip")].restMatrix[3]), Vec3(-1, 0, 3));

    const ModelClip& clip = *model.FindClip("Swing");
    EXPECT_EQ(clip.length, 0.5f);
    EXPECT_EQ(clip.tracks[0].node, model.FindNode("Arm"));
    // The track keeps a rotation as x, y, z, w, while Quat takes w first.
    const Vec4 turn = clip.tracks[0].values[1];
    EXPECT_LT(Angle(Quat(turn.w, turn.x, turn.y, turn.z), Yaw(-90)), 0.1f);
    EXPECT_EQ(clip.tracks[1].values[0], Vec4(-1, 0, 0, 0));
    const auto named = [](const char* name) { return testing::Field(&ModelClipEvent::name, name); };
    EXPECT_THAT(clip.events, ElementsAre(named("step"), named("step"), named("hit")));
}

TEST_F(ModelTest, ACorruptModelIsAnErrorThatNamesTheFile)
{
    // Pairs a broken file with words its error must contain. The file cut to 700 bytes still has a
    // header that states the full length, and the 100,000 brackets must be stopped by the depth
    // limit, not by running out of stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "binary glTF"},
        {SampleModelFile().substr(0, 700), "as many bytes"},
        {SampleModelFile(std::string(100'000, '[')), "nested"},
        {Damaged(R"("POSITION": 0)", R"("POSITION": 99)"), "accessors"},
        {Damaged(R"("count": 24)", R"("count": 2400)"), "inside its buffer view"},
        {Damaged(R"("byteOffset": 144)", R"("byteOffset": 4)"), "indices of vertices"},
        {Damaged(R"("children": [0])", R"("children": [0, 1])"), "tree"},
        {Damaged(R"("mesh": 0)", R"("mesh": 4)"), "no mesh 4"},
        {Damaged(R"("joints": [1])", R"("joints": [])"), "no bone"},
        {Damaged(R"("output": 8)", R"("output": 0)"), "a value for each key"},
        {Damaged(R"("lit")", R"("shiny")"), "material"},
    };
    int number = 0;
    for (const auto& [bytes, complaint] : cases) {
        const std::string name = fmt::format("Broken{}", number++);
        WriteAsset(name + ".glb", bytes);
        EXPECT_THAT([&] { Service<AssetLibrary>().Load<Model>(name); },
            ThrowsMessage<AssetError>(AllOf(HasSubstr(name + ".glb"), HasSubstr(complaint))));
    }
}

TEST(ModelImport, TextNestedAsDeeplyAsIsTrustedIsReadAndNoDeeper)
{
    // Brackets and an escaped quote in a string nest nothing.
    const auto nestedBy = [](int depth) {
        std::string text = SampleModelText();
        // Position 1 is just behind the root's opening brace, so the extras become its first
        // member and the trailing comma joins them to the rest.
        return SampleModelFile(text.insert(1,
            fmt::format(R"("extras": ["\"[[[[{{[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", {}0{}],)", std::string(depth, '['),
                std::string(depth, ']'))));
    };
    // With the root object and the list of extras around them, 30 put the zero inside 32, the most allowed.
    EXPECT_NO_THROW(ImportGltf(nestedBy(30)));
    EXPECT_THAT([&] { ImportGltf(nestedBy(31)); }, ThrowsMessage<std::runtime_error>(HasSubstr("nested")));
}

// An import may fail with an exception or give a model that can be used; a crash is the one wrong
// result. The fixed seed makes a failure repeatable.
TEST(ModelImport, RandomDamageIsRefusedOrHarmless)
{
    const std::string whole = SampleModelFile();
    RandomGenerator random(7);
    int refused = 0;
    for (int attempt = 0; attempt < 3000; ++attempt) {
        // A fresh copy for each attempt, so that damage does not add up.
        std::string bytes = whole;
        char& byte = bytes[random.Index(bytes.size())];
        // Odd attempts write a digit, which often leaves the JSON readable and changes an index,
        // count or offset in it. Even attempts write any byte value. The upper bounds are
        // exclusive.
        byte = static_cast<char>(attempt % 2 ? random.RangeInt('0', '9' + 1) : random.RangeInt(0, 256));
        try {
            const auto model = ImportGltf(bytes);
            for (int node = 0; node < std::ssize(model->Nodes()); ++node) {
                // Posing a node's mesh makes use of the imported data, so a bad index that slipped
                // through the import would show here.
                if (model->Nodes()[node].mesh >= 0)
                    MergedMesh::Posed(*model, {&node, 1});
            }
        } catch (const std::exception&) {
            ++refused;
        }
    }
    // Guards against a loop that passes because no damage was noticed.
    EXPECT_GT(refused, 0);
}

TEST_F(ModelTest, SpritesKeepTheirPixelsAndBorderAndBadOnesNameTheFile)
{
    Texture picture({4, 2}, Texture::EFormat::Rgba);
    picture.EditPixels()[0] = 255;
    picture.SavePng(folder / "Picture.png");
    const std::string png = ReadFile(folder / "Picture.png");
    WriteAsset("Panel.png", png);
    WriteAsset("Panel.yaml", "border: [1, 0, 2, 1]");
    const Sprite& sprite = Service<AssetLibrary>().Load<Sprite>("Panel");
    EXPECT_EQ(sprite.Size(), Vec2(4, 2));
    EXPECT_EQ(sprite.Image().PixelAt({0, 0}).r, 1);
    EXPECT_EQ(sprite.Border().right, 2);

    WriteAsset("Text.png", "not a picture");
    // A PNG ends with a chunk of 12 bytes, so cutting 20 also reaches into the chunk before it.
    WriteAsset("Cut.png", png.substr(0, png.size() - 20));
    WriteAsset("Wide.png", png);
    // Borders of 3 and 3 do not fit into a width of 4. The picture itself is good, so the error
    // has to name the YAML file.
    WriteAsset("Wide.yaml", "border: [3, 0, 3, 0]");
    for (const std::string file : {"Text.png", "Cut.png", "Wide.yaml"}) {
        EXPECT_THAT([&] { Service<AssetLibrary>().Load<Sprite>(file.substr(0, file.find('.'))); },
            ThrowsMessage<AssetError>(HasSubstr(file)));
    }
    EXPECT_THROW(picture.SavePng(folder / "Missing" / "Picture.png"), std::runtime_error);
}

TEST_F(ModelTest, AttachmentsFollowTheirNodeUndrawnAndOnlyTheyCostASample)
{
    SceneObject& root = Create(R"(
position: [10, 0, 0]
scale: 2
components: {ModelPose: {model: Sample}, MeshRenderer: {}}
children:
  Gun: {components: {NodeAttachment: {node: Tip}}}
)");
    ModelPose& pose = *root.GetComponent<ModelPose>();
    ArmSource source(pose);
    source.arm.rotation = Yaw(90);
    Step(2);
    // The tip is 3 along the arm. Turned towards x and doubled by the root's scale that is 6,
    // added to the root's 10.
    EXPECT_LT(Distance(root.Find("Gun")->Position(), {16, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(root.Find("Gun")->Forward(), Axis::Right), 1e-4f);
    // Two steps without a change to the pose cost one sample.
    EXPECT_EQ(source.sampleCount, 1);

    root.Find("Gun")->SetActive(false);
    source.arm.rotation = Yaw(180);
    // The pose is out of date now, but with the attachment inactive and nothing drawn no one asks
    // for it, so the count stays at 1.
    pose.Invalidate();
    Step(2);
    EXPECT_EQ(source.sampleCount, 1);

    // Without a ModelPose the attachment names the model itself and sits at the node's rest
    // position as soon as it is created.
    SceneObject& socket = Create("components: {NodeAttachment: {model: Sample, node: Tip}}", &Create("{}"));
    EXPECT_EQ(socket.LocalPosition(), Vec3(-1, 0, 3));
}

TEST_F(ModelTest, ANodeThatTheModelLacksIsAnError)
{
    for (const std::string component : {"MeshRenderer: {model: Sample, nodes: [Leg]}",
             "NodeAttachment: {model: Sample, node: Leg}", "Scenery: {model: Sample, groups: [{node: Leg}]}"})
        EXPECT_THROW(Create("components: {" + component + "}"), AssetError) << component;

    // Here the renderer takes its model from the ModelPose. Creation then succeeds, and the
    // missing node is reported as an error instead of thrown.
    Create("components: {ModelPose: {model: Sample}, MeshRenderer: {except: [Leg]}}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Sample lacks")));
}

}
}
