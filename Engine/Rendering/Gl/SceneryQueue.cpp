/*
 * Turns the groups of each running scenery into mesh painter instances whose index ranges cover
 * just the pieces that the camera or the sun can see. Queue numbers the sceneries that share a
 * model, and QueueGroup looks up or builds their merged mesh, tests its pieces and passes the
 * result to Show before it hands the batch to the painter. The sight and index vectors of the
 * queue are scratch space that one group after another overwrites.
 */
#include "Engine/Rendering/Gl/SceneryQueue.h"

namespace Engine {
namespace {

// The result encloses the turned box and may be larger than it: a cube with extents of 1, turned
// by 45 degrees about y, gets extents of about 1.41, 1 and 1.41.
Bounds Transformed(const Bounds& box, const Mat4& matrix)
{
    // Absolute values make the axes' shares add up. With their signs kept, a turn could cancel
    // them and shrink the box below what it holds.
    const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {matrix * Vec4(box.center, 1), spread * box.extents};
}

}

// The batch points at the group's own mesh, so a group must stay where it was built. The map
// constructs it in place and never moves it.
SceneryQueue::Group::Group(MergedMesh merged)
    : mesh(merged.vertices)
    , indices(std::move(merged.indices))
    , pieces(std::move(merged.pieces))
    , batch{&mesh}
{
}

void SceneryQueue::Group::Show(const std::vector<std::uint8_t>& newSights, std::vector<std::uint32_t>& scratch)
{
    // The list starts out empty, so the first call for a group with pieces goes on to fill the
    // index buffer.
    if (sights == newSights)
        return;
    sights = newSights;

    scratch.clear();
    // Copies one kind of range from the pieces that have the given bit and returns where the
    // copies lie. With solid counts of 6, 9 and 3 and the middle piece unseen, the first call
    // returns {0, 9}.
    const auto append = [&](ESight sight, IndexRange MeshRanges::* kind) {
        const auto first = static_cast<std::uint32_t>(scratch.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const IndexRange range = pieces[i].ranges.*kind;
            if (sights[i] & sight)
                scratch.insert(
                    scratch.end(), indices.begin() + range.first, indices.begin() + range.first + range.count);
        }
        return IndexRange{first, static_cast<std::uint32_t>(scratch.size()) - first};
    };
    batch.solid = append(SeenByCamera, &MeshRanges::solid);
    // The hulls must follow the solid indices directly, since one range covers both.
    batch.solid.count += append(SeenByCamera, &MeshRanges::hull).count;
    batch.blend = append(SeenByCamera, &MeshRanges::blend);
    // Shadows get a list of their own, because a piece out of the camera's sight may still cast
    // one into it.
    batch.shadow = append(SeenBySun, &MeshRanges::solid);
    mesh.SetIndices(scratch, GL_DYNAMIC_DRAW);
}

void SceneryQueue::Queue(const Roster<Scenery>& sceneries, const FrameSetup& frame, MeshPainter& painter)
{
    _queuedModels.clear();
    sceneries.ForEach([&](const Scenery& scenery) {
        // Models A, B, A give copies 0, 0 and 1. A group holds one set of sights, so two sceneries
        // sharing it would overwrite each other's index list.
        const auto copy = static_cast<int>(std::ranges::count(_queuedModels, &scenery.GetModel()));
        _queuedModels.push_back(&scenery.GetModel());
        for (const SceneryGroup& group : scenery.Groups())
            QueueGroup(scenery, group, copy, frame, painter);
    });
}

void SceneryQueue::QueueGroup(
    const Scenery& scenery, const SceneryGroup& settings, int copy, const FrameSetup& frame, MeshPainter& painter)
{
    const Model& model = scenery.GetModel();
    // This is part of the key, so a change of quality selects another merged mesh and leaves the
    // first one in the map.
    const bool outlined =
        settings.outline.width > 0 && (settings.outlineAtLowQuality || frame.quality != EQuality::Low);
    const bool casts = settings.castsShadow && frame.HasShadowMap();
    Group& group = GroupFor({&model, model.FindNode(settings.node), outlined, copy});

    const Mat4 matrix = scenery.Object().WorldMatrix();
    _sights.clear();
    for (const MergedMesh::Piece& piece : group.pieces) {
        Bounds box = Transformed(piece.bounds, matrix);
        // The margin keeps a piece whose outline alone reaches into view from being dropped.
        box.extents += settings.outline.width;
        // 3 means seen by both, 2 a piece that is only drawn into the shadow map. Without shadows
        // the sun's bit stays 0, which empties the shadow range.
        _sights.push_back((frame.camera.Sees(box) ? SeenByCamera : 0) | (casts && frame.sun.Sees(box) ? SeenBySun : 0));
    }
    group.Show(_sights, _indices);

    MeshInstance instance(matrix);
    instance.edgeShade = settings.edgeShade;
    instance.SetOutline(settings.outline, frame.lighting);
    painter.Add(group.batch, {&instance, 1});
}

SceneryQueue::Group& SceneryQueue::GroupFor(const Key& key)
{
    // The search comes first because the arguments of try_emplace are worked out even if the key
    // exists, which would merge the mesh on each call.
    if (const auto found = _groups.find(key); found != _groups.end())
        return found->second;

    const auto& [model, top, outlined, copy] = key;
    std::vector<int> nodes;
    for (int node = 0; node < std::ssize(model->Nodes()); ++node) {
        if (model->Nodes()[node].mesh >= 0 && model->IsUnder(node, top))
            nodes.push_back(node);
    }
    return _groups.try_emplace(key, MergedMesh::Still(*model, nodes, Mat4(), outlined)).first->second;
}

}
