#pragma once

#include "Engine/Rendering/Gl/FrameSetup.h"
#include "Engine/Rendering/Gl/MeshPainter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Sprite.h"

#include <memory>
#include <vector>

namespace Engine {

class DrawList;

/// Culls the MeshRenderers and gathers those that draw the same part in the same way into one batch.
class MeshQueue {
public:
    MeshQueue();

    /// Blob shadows go to `world`.
    void Queue(const Roster<MeshRenderer>& renderers, const FrameSetup& frame, MeshPainter& painter, DrawList& world);

private:
    /// The bits of a batch's number within its part.
    enum EVariant { Outlined = 1, Casting = 2, Dithered = 4, ShowingThrough = 8, VariantCount = 16 };

    /// A sphere, in a bone's own space, that holds the vertices which follow the bone.
    struct Limb {
        int bone = 0;
        Vec3 center;
        float radius = 0;
    };

    struct Part {
        Part(const MergedMesh& merged, const Model& model, bool posed);

        /// Of the instances whose variant has these bits.
        std::size_t Count(int bits = 0) const;
        std::size_t HullTriangles() const { return Count(Outlined) * ranges.hull.count / 3; }

        GpuMesh mesh;
        MeshRanges ranges;
        Vec3 center; ///< Of a sphere that holds it in any pose.
        float radius;
        bool posed;
        std::vector<Limb> limbs; ///< Of a posed part.
        bool isBare = false;     ///< Its outlines are dropped for now.
        std::array<std::vector<MeshInstance>, VariantCount> instances;
    };

    static std::vector<Limb> LimbsOf(const MergedMesh& merged, const Model& model);
    static bool ShowsAnyLimb(const Part& part, const MeshRenderer& renderer, const View& camera);

    Part& PartOf(const MeshRenderer& renderer);
    void Gather(const MeshRenderer& renderer, const FrameSetup& frame, MeshPainter& painter, DrawList& world);
    void AddBlob(const MeshRenderer& renderer, float opacity, const FrameSetup& frame, DrawList& world) const;
    void FitOutlinesToBudget();
    static void Submit(Part& part, MeshPainter& painter);

    std::vector<std::unique_ptr<Part>> _parts; ///< By part number; null until first needed.
    std::vector<Part*> _crowds;
    Sprite _blob;
    const ModelPose* _lastPose = nullptr; ///< The renderers of one character follow each other and share its bones.
    float _lastFirstBone = 0;
};

}
