/*
 * Photographs assets one at a time on a small set built from YAML. For each one, a method puts up
 * a subject, points the camera and calls Take, which draws a frame with a caption and returns the
 * screenshot; the subject is gone before the next goes up. The camera, caption and icon image are
 * shared by all the methods, so each must leave nothing behind that would show in another's
 * pictures. Time advances only in Effects, as Take itself draws with a step of zero.
 */
#include "Tools/Playtest/Gallery/Studio.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Particles/TrailRenderer.h"
#include "Engine/Platform/Device.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr std::string_view EffectFolder = "Templates/Effects/";
constexpr std::string_view CharacterFolder = "Models/Characters/";
constexpr const char* GameCamera = "Templates/Gameplay/CameraFollowWithOffset";
// The backdrop is the camera's child, so it follows wherever Aim moves the camera. The icon starts
// inactive and is switched on only by Icons. The constructor and Icons look these objects up by
// name, so a renamed one must be changed there too.
constexpr const char* Set = R"(
children:
  Camera:
    components: {Camera: {}}
    children:
      Backdrop:
        position: [0, 0, 99]
        rotation: [-90, 0, 0]
        components:
          SpriteRenderer: {sprite: Icons/Ui/PanelWhite, facing: Ground, size: 1000, color: 4C7A44, layer: -100}
  Screen:
    components: {Canvas: {}}
    children:
      Icon: {active: false, components: {RectTransform: {margin: [160, 300, 160, 60]}, Image: {keepAspect: true}}}
      Caption: {components: {RectTransform: {anchor: StretchBottom, size: [0, 220]}, Text: {size: 130, wrap: false}}}
)";

constexpr int ModelSize = 240; ///< In pixels, like the other two.
constexpr int PoseSize = 200;
constexpr int IconSize = 160;
constexpr float PhonePixelsPerUnit = 41.5f;
constexpr float CameraDistance = 40;
constexpr Vec3 CloseUpAngles{25, 25, 0};
constexpr int PosesInStrip = 8;
constexpr float EffectHalfHeight = 3;
constexpr float EffectSpeed = 5;                      ///< Of those that show only while they move.
constexpr std::array EffectMoments{2, 6, 12, 24, 60}; ///< In frames.
constexpr float FrameTime = 1.0f / 60;

// The object gets no parent. Whoever creates a subject must destroy it, or it stays in the
// pictures that follow.
SceneObject& Create(const std::string& yaml)
{
    return Blueprint("Subject", DataNode::Parse(yaml, "Gallery")).Instantiate(nullptr, {}, {});
}

// Read from the template's data, without creating the camera, so the pictures follow a change to
// the game's own angle.
Quat GameCameraRotation()
{
    Quat rotation;
    ReadValue(*Service<AssetLibrary>().LoadData(GameCamera).Find("rotation"), rotation);
    return rotation;
}

// The result holds the centre and half the size of the box around the model at rest. The model
// needs at least one vertex, as the starting infinities would otherwise remain.
Bounds RestBoundsOf(const Model& model)
{
    Vec3 low(Infinity);
    Vec3 high(-Infinity);
    for (const ModelNode& node : model.Nodes()) {
        if (node.mesh < 0)
            continue;
        for (const ModelSurface& surface : model.Meshes()[node.mesh].surfaces) {
            for (const ModelVertex& vertex : surface.vertices) {
                // Vertices of a skinned node are taken as they are; those of other nodes are first
                // placed by the node's rest matrix.
                const Vec3 point = node.skinned ? vertex.position : Vec3(node.restMatrix * Vec4(vertex.position, 1));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

/// Characters are made looking away from the game's camera, and props towards it.
Quat FacingOf(const Model& model)
{
    return Yaw(model.Path().starts_with(CharacterFolder) ? 180 : 0);
}

// "Icons/Items/Wheel" gives "Wheel". Without a slash, rfind returns npos, which plus 1 wraps to 0
// and keeps the whole name.
std::string LastPart(const std::string& name)
{
    return name.substr(name.rfind('/') + 1);
}

}

// The set must be initialised first, because the camera and the caption are looked up in it.
// Members are initialised in the order the class declares them, so that order matters.
Studio::Studio(Runtime& runtime)
    : _runtime(runtime)
    , _set(Create(Set))
    , _camera(*_set.Find("Camera")->GetComponent<Camera>())
    , _caption(*_set.Find("Screen/Caption")->GetComponent<Text>())
{
}

// Each model takes two neighbouring cells, so a row of 8 holds four models.
ContactSheet Studio::Models()
{
    ContactSheet sheet(8);
    for (const std::string& name : Service<AssetLibrary>().List(Model::Extension)) {
        const Model& model = Service<AssetLibrary>().Load<Model>(name);
        SceneObject& subject = Create(fmt::format("components: {{MeshRenderer: {{model: {}, outline: 0.03}}}}", name));
        subject.SetRotation(FacingOf(model));
        // The half height is 240 / 41.5 / 2, about 2.9 units, for every model, so their sizes can
        // be compared. The centre is turned along with the subject, which rotates about its
        // origin.
        Aim(FacingOf(model) * RestBoundsOf(model).center, GameCameraRotation(), ModelSize / PhonePixelsPerUnit / 2);
        sheet.Add(Take(model.Name(), ModelSize));
        AimCloseAt(model, 1.05f);
        sheet.Add(Take("", ModelSize));
        subject.Destroy();
    }
    return sheet;
}

ContactSheet Studio::Clips(const std::string& name)
{
    ContactSheet sheet(PosesInStrip);
    const Model& model = Service<AssetLibrary>().Load<Model>(name);
    // Aimed once for all the clips, so the poses share one framing. The margin is wider than in
    // Models because limbs may reach outside the box of the rest pose.
    AimCloseAt(model, 1.3f);
    for (const ModelClip& clip : model.Clips()) {
        SceneObject& subject = Create(fmt::format(
            "components: {{ModelPose: {{model: {}}}, MeshRenderer: {{outline: 0.03}}, ClipPlayer: {{modelClip: {}}}}}",
            name, clip.name));
        subject.SetRotation(FacingOf(model));
        for (int pose = 0; pose < PosesInStrip; ++pose) {
            // Dividing by one less than the count makes the last pose fall on the clip's end: a
            // 1.4 s clip is shown at 0, 0.2, 0.4 and so on up to 1.4 s.
            const float time = clip.length * static_cast<float>(pose) / (PosesInStrip - 1);
            subject.GetComponent<ClipPlayer>()->SetTime(time);
            sheet.Add(Take(pose == 0 ? clip.name : fmt::format("{:.2f} s", time), PoseSize));
        }
        subject.Destroy();
    }
    return sheet;
}

ContactSheet Studio::Effects()
{
    // Five moments for each effect, so a row of 10 holds two effects.
    ContactSheet sheet(2 * EffectMoments.size());
    for (const std::string& name : Service<AssetLibrary>().List(".yaml")) {
        if (!name.starts_with(EffectFolder))
            continue;
        // On a stand, since an effect may destroy itself.
        SceneObject& stand = SceneObject::Create("Stand");
        SceneObject& effect = Template<>::Load(name).Instantiate(&stand);
        effect.SetActive(true);
        // A trail has nothing to draw while it stands still, so these effects move from the start.
        bool moves = !effect.GetComponentsInChildren<TrailRenderer>().empty();
        const Ref<ParticleSystem> particles = effect.GetComponent<ParticleSystem>();
        if (particles)
            particles->Play();

        int frame = 0;
        for (const int moment : EffectMoments) {
            // The moments count from the effect's start and the frame carries over, so the steps
            // between pictures are 2, 4, 6, 12 and 36.
            for (; frame < moment; ++frame) {
                if (moves)
                    stand.SetPosition(stand.Position() + Axis::Right * EffectSpeed * FrameTime);
                _runtime.Step(FrameTime);
            }
            // One that shows nothing by itself waits to be moved, or to be asked for a particle.
            if (particles && !moves && moment == EffectMoments.front() && particles->ParticleCount() == 0) {
                moves = true;
                // Emitted before the first picture is taken, so that the particle can be in it.
                // The stand moves from the next frame on.
                particles->Emit(stand.Position());
            }
            // Aimed anew for each picture, so that a moving effect stays in view.
            Aim(stand.Position() + Axis::Up, GameCameraRotation(), EffectHalfHeight);
            const bool isFirst = moment == EffectMoments.front();
            sheet.Add(Take(isFirst ? LastPart(name) : fmt::format("{:.2f} s", moment * FrameTime), PoseSize));
        }
        stand.Destroy();
    }
    return sheet;
}

ContactSheet Studio::Icons()
{
    ContactSheet sheet(12);
    Image& image = *_set.Find("Screen/Icon")->GetComponent<Image>();
    image.Object().SetActive(true);
    for (const std::string& name : Service<AssetLibrary>().List(Sprite::Extension)) {
        image.SetSprite(&Service<AssetLibrary>().Load<Sprite>(name));
        sheet.Add(Take(LastPart(name), IconSize));
    }
    // DrawAssets photographs clips after icons, and the last icon would otherwise lie over them.
    image.Object().SetActive(false);
    return sheet;
}

// The rotation goes first, since the position is found by backing away along the camera's new
// forward direction. The projection is orthographic, so the distance doesn't change the subject's
// size; only the half height does.
void Studio::Aim(Vec3 target, Quat rotation, float halfHeight)
{
    _camera.Object().SetRotation(rotation);
    _camera.Object().SetPosition(target - _camera.Forward() * CameraDistance);
    _camera.SetOrthographicSize(halfHeight);
}

void Studio::AimCloseAt(const Model& model, float margin)
{
    const Bounds bounds = RestBoundsOf(model);
    // The length of the half extents is the radius of a sphere around the box, so the model fits
    // from any angle. Extents of 1, 2 and 2 give 3, and a margin of 1.05 makes it 3.15.
    Aim(FacingOf(model) * bounds.center, Euler(CloseUpAngles), Length(bounds.extents) * margin);
}

Texture Studio::Take(std::string_view caption, int size)
{
    _caption.SetText(caption);
    Service<Device>().SetScreenSize(Vec2i(size));
    // A step of zero draws the new caption and size without moving time on, so a pose or an effect
    // stays at the moment its caption names.
    _runtime.Step(0);
    return _runtime.Screenshot();
}

}
