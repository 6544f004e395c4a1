/*
 * Turns a frame's MeshRenderers into batches for the MeshPainter. A renderer is matched to its
 * part, whose merged mesh is built on first use and kept, then culled, and its instance goes into
 * the part's list for its variant. Blob shadows go to the draw list on the way. Once the instance
 * counts are complete, low quality may drop outlines to fit a triangle budget. Submit then passes
 * the filled lists on and empties them for the next frame.
 */
#include "Engine/Rendering/Gl/MeshQueue.h"

#include "Engine/Core/Clock.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/ModelPose.h"

#include <glm/gtc/color_space.hpp>

namespace Engine {
namespace {

/// How far a clip may carry a vertex from the model's origin, relative to the farthest one at rest.
constexpr float PoseReach = 1.3f;
constexpr int BlobPixels = 32;
/// The share of a blob's radius that is evenly dark.
constexpr float BlobCore = 0.45f;
/// Under everything else that lies on the ground.
constexpr int BlobLayer = -1000;
/// How far a blob that stands in for a cast shadow lies away from the sun, relative to its radius.
constexpr float BlobLean = 0.5f;

/// A software rasteriser pays by the triangle. Above the budget, low quality drops the outlines of the most numerous
/// things; they return only well below it, so that they do not flicker.
constexpr std::size_t TriangleBudget = 100'000, RelaxedTriangles = 80'000;
// Parts with fewer outlined copies than this keep their outlines whatever the budget.
constexpr std::size_t SmallestCrowd = 4;

Texture MakeBlob()
{
    Texture texture(Vec2i(BlobPixels), Texture::EFormat::Rgba);
    const std::span<std::uint8_t> pixels = texture.EditPixels();
    // White throughout, so that the quad's color decides the hue and the picture supplies just the
    // alpha.
    std::ranges::fill(pixels, 255);
    for (int i = 0; i < BlobPixels * BlobPixels; ++i) {
        // Pixel centers map to -1..1 across the blob: column 0 gives 0.5 / 16 - 1 = -0.97 and
        // column 31 gives 0.97. Alpha is full up to BlobCore and zero from distance 1, so the
        // corners stay clear.
        const Vec2 offset = (Vec2(i % BlobPixels, i / BlobPixels) + 0.5f) / (BlobPixels / 2.0f) - 1.0f;
        pixels[i * 4 + 3] = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(BlobCore, 1.0f, Length(offset))));
    }
    return texture;
}

MergedMesh Merge(const ModelPart& part)
{
    const Model& model = *part.model;
    std::vector<int> nodes;
    for (int node = 0; node < std::ssize(model.Nodes()); ++node) {
        const auto holdsNode = [&](const std::string& name) { return model.IsUnder(node, model.FindNode(name)); };
        // An empty list of nodes means the whole model. An exclusion wins over a choice.
        const bool chosen = part.nodes.empty() || std::ranges::any_of(part.nodes, holdsNode);
        if (model.Nodes()[node].mesh >= 0 && chosen && std::ranges::none_of(part.except, holdsNode))
            nodes.push_back(node);
    }
    if (part.posed)
        return MergedMesh::Posed(model, nodes);
    // Undoing the pivot's rest matrix makes the pivot the origin of the mesh.
    const Mat4 pivot = part.pivot.empty() ? Mat4() : model.Nodes()[model.FindNode(part.pivot)].restMatrix;
    return MergedMesh::Still(model, nodes, glm::inverse(pivot), true);
}

float LargestScale(const SceneObject& object)
{
    // A mirrored object has a negative scale. The largest axis keeps a scaled sphere wide enough
    // when the scale is uneven.
    const Vec3 scale = glm::abs(object.Scale());
    return std::max({scale.x, scale.y, scale.z});
}

}

// A posed part's sphere sits at the model's origin and reaches past the farthest corner of the
// bounds. With center (0, 1, 0) and extents (0.5, 1, 0.5) that corner is (0.5, 2, 0.5), 2.12 away,
// so the radius is 1.3 * 2.12 = 2.76. A still part uses the sphere around its box.
MeshQueue::Part::Part(const MergedMesh& merged, const Model& model, bool posed)
    : mesh(merged.vertices)
    , ranges(merged.ranges)
    , center(posed ? Vec3() : merged.bounds.center)
    , radius(posed ? PoseReach * Length(glm::abs(merged.bounds.center) + merged.bounds.extents)
                   : Length(merged.bounds.extents))
    , posed(posed)
    , limbs(posed ? LimbsOf(merged, model) : std::vector<Limb>())
{
    mesh.SetIndices(merged.indices, GL_STATIC_DRAW);
}

std::size_t MeshQueue::Part::Count(int bits) const
{
    std::size_t count = 0;
    // With no bits given, each variant matches, and the sum is the number of instances.
    for (int variant = 0; variant < VariantCount; ++variant)
        count += (variant & bits) == bits ? instances[variant].size() : 0;
    return count;
}

MeshQueue::MeshQueue()
    : _blob(MakeBlob())
{
}

void MeshQueue::Queue(
    const Roster<MeshRenderer>& renderers, const FrameSetup& frame, MeshPainter& painter, DrawList& world)
{
    // A first bone counts from the start of the painter's current bones, so one from an earlier
    // frame must not be reused.
    _lastPose = nullptr;
    renderers.ForEach([&](const MeshRenderer& renderer) { Gather(renderer, frame, painter, world); });
    if (frame.quality == EQuality::Low)
        FitOutlinesToBudget();
    for (const auto& part : _parts) {
        if (part)
            Submit(*part, painter);
    }
}

std::vector<MeshQueue::Limb> MeshQueue::LimbsOf(const MergedMesh& merged, const Model& model)
{
    std::vector<Limb> limbs;
    for (int bone = 0; bone < std::ssize(model.Nodes()); ++bone) {
        // The box starts inside out and stays so if no vertex follows the bone, which the test
        // below uses to skip it.
        Vec3 min(Infinity);
        Vec3 max(-Infinity);
        for (const MeshVertex& vertex : merged.vertices) {
            if (vertex.bones[0] != bone && (vertex.bones[1] != bone || vertex.secondBoneWeight == 0))
                continue;
            const Vec3 point = model.Nodes()[bone].inverseBind * Vec4(vertex.position, 1);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        // The sphere surrounds the box: from (0, 0, 0) to (2, 4, 4) it has center (1, 2, 2) and
        // radius 3.
        if (min.x <= max.x)
            limbs.push_back({bone, (min + max) / 2.0f, Distance(min, max) / 2});
    }
    return limbs;
}

// Needs a pose, which Gather has checked for by then.
bool MeshQueue::ShowsAnyLimb(const Part& part, const MeshRenderer& renderer, const View& camera)
{
    const Mat4 placement = renderer.Object().WorldMatrix();
    const std::span<const Mat4> bones = renderer._pose->Matrices();
    return std::ranges::any_of(part.limbs, [&](const Limb& limb) {
        // No inverse bind matrix here, since LimbsOf has already taken the spheres into bone
        // space.
        const Mat4 matrix = placement * bones[limb.bone];
        const float scale = std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
        return camera.Sees(matrix * Vec4(limb.center, 1), (limb.radius + renderer._outline.width) * scale);
    });
}

MeshQueue::Part& MeshQueue::PartOf(const MeshRenderer& renderer)
{
    const auto number = static_cast<std::size_t>(renderer._partNumber);
    if (number >= _parts.size())
        _parts.resize(number + 1);
    // Whoever comes first with a number decides the mesh, so renderers that share one must
    // describe the same part. The Part is held by pointer and stays in place when the list grows.
    if (!_parts[number])
        _parts[number] = std::make_unique<Part>(Merge(renderer._part), *renderer._part.model, renderer._part.posed);
    return *_parts[number];
}

void MeshQueue::Gather(const MeshRenderer& renderer, const FrameSetup& frame, MeshPainter& painter, DrawList& world)
{
    Part& part = PartOf(renderer);
    const SceneObject& object = renderer.Object();
    // Both kinds of transparency end up as dithering: a dither of 0.25 and an alpha of 0.8 leave
    // 0.75 * 0.8 = 0.6, so the instance gets 0.4.
    const float opacity = Clamp01(1 - renderer._dither) * Clamp01(renderer._tint.a);
    const Vec3 center = object.TransformPoint(part.center);
    const float radius = (part.radius + renderer._outline.width) * LargestScale(object);
    if (opacity == 0 || radius == 0 || (part.posed && !renderer._pose))
        return;
    // Before the mesh is culled, because the blob has a visibility test of its own.
    AddBlob(renderer, opacity, frame, world);

    const bool casts = renderer._castsShadow && frame.HasShadowMap();
    const Vec3 towardsSun = -frame.sun.forward;
    // Follows the sun's ray from the center down to height 0. With a center 3 high and
    // towardsSun.y at 0.6 the shadow falls 5 away, and a radius of 1.2 is widened to 2. The sun
    // has to stand above the horizon for this.
    const float shadowLength = casts ? std::max(center.y, 0.0f) / towardsSun.y : 0;
    const bool shadowShows = casts && frame.camera.Sees(center - towardsSun * shadowLength, radius / towardsSun.y);
    // The sphere for any pose is wider than a character is tall, and takes in much of a crowd that is out of sight.
    const bool shows = frame.camera.Sees(center, radius) && (!part.posed || ShowsAnyLimb(part, renderer, frame.camera));
    // A mesh out of sight is still needed while its shadow is in view.
    if (!shows && !shadowShows)
        return;

    Mat4 matrix = object.WorldMatrix();
    if (renderer._spin != 0)
        matrix *= glm::mat4_cast(Yaw(renderer._spinStart + renderer._spin * Time::Now()));
    MeshInstance instance(matrix);
    if (renderer._tint != Colors::White)
        instance.tint = glm::convertSRGBToLinear(Vec3(renderer._tint.r, renderer._tint.g, renderer._tint.b));
    instance.dither = 1 - opacity;
    instance.emission =
        Vec3(renderer._emission.r, renderer._emission.g, renderer._emission.b) * renderer._emissionScale;
    instance.edgeShade = frame.lighting.meshEdgeShade;
    instance.SetOutline(renderer._outline, frame.lighting);
    if (part.posed) {
        // Bones are added when the pose differs from the previous renderer's, so three renderers
        // of one character in a row add them once.
        if (std::exchange(_lastPose, renderer._pose.Get()) != renderer._pose.Get())
            _lastFirstBone = painter.AddPose(*renderer._part.model, renderer._pose->Matrices());
        instance.firstBone = _lastFirstBone;
    }
    // The bits add up to a list number: outlined and casting, but neither dithered nor showing
    // through, is 1 + 2 = 3.
    const int variant = (instance.outlineWidth > 0 ? Outlined : 0) | (casts ? Casting : 0)
        | (opacity < 1 ? Dithered : 0) | (renderer._showsThrough ? ShowingThrough : 0);
    part.instances[variant].push_back(instance);
}

void MeshQueue::AddBlob(const MeshRenderer& renderer, float opacity, const FrameSetup& frame, DrawList& world) const
{
    const Vec2 radii = renderer._blobRadius * LargestScale(renderer.Object());
    const float radius = std::min(radii.x, radii.y);
    if (radius <= 0)
        return;
    // Without a cast shadow the blob has to stand in for one; otherwise it just darkens the point
    // of contact.
    const bool isAlone = !renderer._castsShadow || !frame.HasShadowMap();
    const Vec3 position = renderer.Position();
    const Vec3 center = Flatten(isAlone ? position + frame.sun.forward * (radius * BlobLean) : position);
    if (!frame.camera.Sees(center, std::max(radii.x, radii.y)))
        return;

    // At a radius of 0.5 and a height of -0.25 half of the alpha is left, and at -0.5 none.
    Color color = isAlone ? frame.lighting.blobShadow : frame.lighting.contactShadow;
    // It fades as its owner sinks into the ground.
    color.a *= opacity * Clamp01(1 + position.y / radius);
    const Quat turn = radii.x == radii.y ? Quat() : LookRotation(Flatten(renderer.Forward()));
    world.AddQuad({.sprite = &_blob, .depth = EDepth::Decal, .layer = BlobLayer}, center, turn * Axis::Right * radii.x,
        turn * Axis::Forward * radii.y, color);
}

void MeshQueue::FitOutlinesToBudget()
{
    std::size_t triangles = 0;
    _crowds.clear();
    for (const auto& part : _parts) {
        if (!part)
            continue;
        // A part whose crowd has thinned out gets its outlines back at once.
        part->isBare = part->isBare && part->Count(Outlined) >= SmallestCrowd;
        triangles += part->Count() * part->ranges.solid.count / 3 + (part->isBare ? 0 : part->HullTriangles());
        if (part->Count(Outlined) >= SmallestCrowd)
            _crowds.push_back(part.get());
    }
    std::ranges::sort(_crowds, std::greater(), [](const Part* part) { return part->Count(Outlined); });

    // Largest crowds first: from 130,000 triangles, hulls of 20,000 and 15,000 are dropped to
    // reach 95,000, and the rest stay. A part that is bare already was not counted, so nothing is
    // subtracted for it.
    for (Part* part : _crowds) {
        if (triangles > TriangleBudget && !std::exchange(part->isBare, true))
            triangles -= part->HullTriangles();
    }
    // Smallest crowds first, and only if the total with the hull stays under the lower limit. At
    // 70,000 a hull of 8,000 returns and one of 12,000 does not.
    for (auto part = _crowds.rbegin(); part != _crowds.rend(); ++part) {
        if (triangles + (*part)->HullTriangles() < RelaxedTriangles && std::exchange((*part)->isBare, false))
            triangles += (*part)->HullTriangles();
    }
}

void MeshQueue::Submit(Part& part, MeshPainter& painter)
{
    for (int variant = 0; variant < VariantCount; ++variant) {
        if (part.instances[variant].empty())
            continue;
        MeshBatch batch{.mesh = &part.mesh,
            .solid = part.ranges.solid,
            .blend = part.ranges.blend,
            .shadow = variant & Casting ? part.ranges.solid : IndexRange(),
            .posed = part.posed,
            .dithered = (variant & Dithered) != 0};
        // Lengthening the range takes in the hull because its indices follow the solid ones. The
        // shadow range keeps its own copy without it.
        if (variant & Outlined && !part.isBare)
            batch.solid.count += part.ranges.hull.count;
        // Copied after the hull is added, so the silhouette is as wide as the outlined mesh.
        if (variant & ShowingThrough)
            batch.ghost = batch.solid;
        painter.Add(batch, part.instances[variant]);
        part.instances[variant].clear();
    }
}

}
