#pragma once

#include "Engine/Rendering/Gl/Program.h"
#include "Engine/Rendering/MergedMesh.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/Renderer.h"

#include <map>
#include <span>
#include <vector>

namespace Engine {

class Lighting;

/// A MergedMesh in the graphics context.
class GpuMesh {
public:
    explicit GpuMesh(const std::vector<MeshVertex>& vertices);

    void SetIndices(const std::vector<std::uint32_t>& indices, GLenum usage);
    void Bind() const { glBindVertexArray(_array); }

private:
    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _indices;
};

/// One copy of a mesh, as the mesh shader takes it.
struct MeshInstance {
    explicit MeshInstance(const Mat4& matrix);

    void SetOutline(const Outline& outline, const Lighting& lighting);

    glm::mat3x4 placement; ///< The matrix's rows.
    Vec3 tint{1};          ///< Linear.
    float dither = 0;
    Vec3 emission;
    float edgeShade = 0;
    Vec3 outlineColor;
    float outlineWidth = 0;
    float firstBone = 0;
};

/// Copies of a mesh that share their draw calls. An empty range is not drawn.
struct MeshBatch {
    const GpuMesh* mesh = nullptr;
    IndexRange solid; ///< With the hull, if it is outlined.
    IndexRange blend;
    IndexRange shadow;
    IndexRange ghost; ///< Drawn once more, as a flat silhouette, where something else covers it.
    bool posed = false;
    bool dithered = false;
};

/// Takes a frame's mesh batches and draws them, pass by pass.
class MeshPainter {
public:
    MeshPainter(EQuality quality, FrameStatistics& statistics);

    void Clear();
    void Add(const MeshBatch& batch, std::span<const MeshInstance> instances);
    /// Returns the `firstBone` of instances in this pose.
    float AddPose(const Model& model, std::span<const Mat4> nodeMatrices);
    /// Once all has been added.
    void Upload();

    void DrawShadows();
    /// Marks in the stencil where a mesh that shows through is in front of everything else.
    void DrawSolids();
    void DrawBlends();
    /// Fills, once a pixel, where the meshes that show through are covered.
    void DrawSilhouettes();

private:
    enum class EPass { Shadow, Solid, Blend, Silhouette };
    enum class EWhich { All, ShowingThrough, Others };

    struct Entry {
        MeshBatch batch;
        std::size_t firstInstance = 0;
        std::size_t instanceCount = 0;
    };

    void DrawPass(EPass pass, IndexRange MeshBatch::* range, EWhich which = EWhich::All);
    const Program& ProgramFor(EPass pass, bool posed, bool dithered);
    void PointAtInstances(std::size_t first) const;

    EQuality _quality;
    FrameStatistics& _statistics;
    std::map<std::tuple<EPass, bool, bool>, Program> _programs;
    std::vector<Entry> _entries;
    std::vector<MeshInstance> _instances;
    std::vector<glm::mat3x4> _bones;
    GlBuffer _instanceBuffer;
    GlTexture _boneTexture;
};

}
