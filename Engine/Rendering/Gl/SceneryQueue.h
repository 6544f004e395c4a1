#pragma once

#include "Engine/Rendering/Gl/FrameSetup.h"
#include "Engine/Rendering/Gl/MeshPainter.h"
#include "Engine/Rendering/Scenery.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Engine {

/// Draws each scenery group with one call a pass, from an index list that holds only its nodes in sight and is
/// rebuilt when those change. Merged meshes are kept across scene loads.
class SceneryQueue {
public:
    void Queue(const Roster<Scenery>& sceneries, const FrameSetup& frame, MeshPainter& painter);

private:
    /// Bits.
    enum ESight : std::uint8_t { SeenByCamera = 1, SeenBySun = 2 };

    struct Group {
        explicit Group(MergedMesh merged);

        void Show(const std::vector<std::uint8_t>& newSights, std::vector<std::uint32_t>& scratch);

        GpuMesh mesh;
        std::vector<std::uint32_t> indices;
        std::vector<MergedMesh::Piece> pieces;
        std::vector<std::uint8_t> sights; ///< By piece; what `batch` draws.
        MeshBatch batch;
    };

    /// The model, the group's node, whether it has a hull, and which of the running sceneries of that model it is for.
    using Key = std::tuple<const Model*, int, bool, int>;

    void QueueGroup(
        const Scenery& scenery, const SceneryGroup& settings, int copy, const FrameSetup& frame, MeshPainter& painter);
    Group& GroupFor(const Key& key);

    std::map<Key, Group> _groups;
    std::vector<const Model*> _queuedModels;
    std::vector<std::uint8_t> _sights;
    std::vector<std::uint32_t> _indices;
};

}
