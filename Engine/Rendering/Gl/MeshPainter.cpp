/*
 * Gathers a frame's mesh batches in plain arrays, uploads them together and draws them with
 * instanced calls. A frame runs Clear, then AddPose and Add, then Upload, then the draw passes.
 * AddPose comes before the Add of the instances that carry the number it returns. The passes walk
 * the same entries and differ in the index range and shader program they pick. DrawSolids leaves
 * stencil marks that DrawSilhouettes tests, so it has to run first.
 */
#include "Engine/Rendering/Gl/MeshPainter.h"

#include "Engine/Rendering/Gl/Shaders.h"
#include "Engine/Rendering/Lighting.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr GLuint FirstInstanceAttribute = 4;
/// A MeshInstance is this many vectors of four, and then its first bone.
constexpr GLuint InstanceVectors = 6;
// PointAtInstances steps through the fields by whole vectors: placement fills three, and each Vec3
// shares one with the float after it. Swapping fields before firstBone passes this check but feeds
// the shader wrong values.
static_assert(offsetof(MeshInstance, firstBone) == InstanceVectors * sizeof(Vec4));

/// A software rasteriser fills pixels on other threads only once it is flushed. Handing the work over in portions lets
/// that overlap with the vertices still to come, which saves a fifth of a crowded frame.
constexpr int TrianglesPerFlush = 25'000;

/// In the stencil: a mesh that shows through is in front here, or its silhouette is already drawn.
constexpr GLint ShownThrough = 1;

glm::mat3x4 RowsOf(const Mat4& matrix)
{
    // The transposed matrix has the rows as columns, and the conversion keeps the first three. The
    // dropped fourth row is 0, 0, 0, 1 for an affine matrix.
    return glm::mat3x4(glm::transpose(matrix));
}

}

GpuMesh::GpuMesh(const std::vector<MeshVertex>& vertices)
{
    // The attribute settings below are stored in whichever vertex array is bound.
    Bind();
    Upload(GL_ARRAY_BUFFER, _vertices, vertices, GL_STATIC_DRAW);
    SetAttribute<MeshVertex>(0, 3, GL_FLOAT, false, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(1, 4, GL_SHORT, true, offsetof(MeshVertex, direction));
    SetAttribute<MeshVertex>(2, 4, GL_UNSIGNED_SHORT, true, offsetof(MeshVertex, color));
    // Not normalized, so index 7 arrives as 7.0 rather than 7/255.
    SetAttribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, bones));
    for (GLuint i = 0; i <= InstanceVectors; ++i)
        glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
}

void GpuMesh::SetIndices(const std::vector<std::uint32_t>& indices, GLenum usage)
{
    // The index buffer binding belongs to the vertex array, so without this the indices could go
    // to another mesh.
    Bind();
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, usage);
}

MeshInstance::MeshInstance(const Mat4& matrix)
    : placement(RowsOf(matrix))
{
}

void MeshInstance::SetOutline(const Outline& outline, const Lighting& lighting)
{
    const Color color = outline.color.value_or(lighting.ink);
    outlineColor = {color.r, color.g, color.b};
    outlineWidth = outline.width;
}

MeshPainter::MeshPainter(EQuality quality, FrameStatistics& statistics)
    : _quality(quality)
    , _statistics(statistics)
{
    // Nearest sampling needs no mipmaps and keeps neighbouring matrices from being mixed.
    BindTexture(ETextureUnit::Bones, _boneTexture);
    SetSampling(GL_NEAREST, GL_NEAREST);
}

void MeshPainter::Clear()
{
    _entries.clear();
    _instances.clear();
    _bones.clear();
}

void MeshPainter::Add(const MeshBatch& batch, std::span<const MeshInstance> instances)
{
    _entries.push_back({batch, _instances.size(), instances.size()});
    _instances.insert(_instances.end(), instances.begin(), instances.end());
}

float MeshPainter::AddPose(const Model& model, std::span<const Mat4> nodeMatrices)
{
    // With 40 matrices already stored this returns 40, and node i of the pose lands at 40 + i.
    const auto first = static_cast<float>(_bones.size());
    for (std::size_t i = 0; i < nodeMatrices.size(); ++i)
        _bones.push_back(RowsOf(nodeMatrices[i] * model.Nodes()[i].inverseBind));
    return first;
}

void MeshPainter::Upload()
{
    Engine::Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);

    // Whole rows are uploaded, and the extra one keeps the height above zero without bones. If a
    // row held 4 matrices, 10 would take 10 / 4 + 1 = 3 rows, padded to 12.
    const std::size_t rows = _bones.size() / Shaders::BonesPerRow + 1;
    _bones.resize(rows * Shaders::BonesPerRow);
    BindTexture(ETextureUnit::Bones, _boneTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, Shaders::BonesPerRow * 3, static_cast<GLsizei>(rows), 0, GL_RGBA,
        GL_FLOAT, _bones.data());
}

void MeshPainter::DrawShadows()
{
    DrawPass(EPass::Shadow, &MeshBatch::shadow);
}

void MeshPainter::DrawSolids()
{
    DrawPass(EPass::Solid, &MeshBatch::solid, EWhich::Others);
    // Last, so that whatever they pass the depth test against covers them from the others.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, ShownThrough, 0xFF);
    // A pixel is marked where the depth test passes and left as it was where it fails.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawPass(EPass::Solid, &MeshBatch::solid, EWhich::ShowingThrough);
    glDisable(GL_STENCIL_TEST);
}

void MeshPainter::DrawBlends()
{
    DrawPass(EPass::Blend, &MeshBatch::blend);
}

void MeshPainter::DrawSilhouettes()
{
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, ShownThrough, 0xFF);
    // The first triangle to reach a pixel marks it, so later ones fail the stencil test there.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawPass(EPass::Silhouette, &MeshBatch::ghost);
    glDisable(GL_STENCIL_TEST);
}

void MeshPainter::DrawPass(EPass pass, IndexRange MeshBatch::* range, EWhich which)
{
    // PointAtInstances ties the attributes to this binding, which binding a mesh's vertex array
    // leaves alone.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    int flushedAt = _statistics.triangles;
    for (const Entry& entry : _entries) {
        const IndexRange indices = entry.batch.*range;
        const bool showsThrough = entry.batch.ghost.count > 0;
        if (indices.count == 0 || (which != EWhich::All && showsThrough != (which == EWhich::ShowingThrough)))
            continue;
        ProgramFor(pass, entry.batch.posed, entry.batch.dithered && pass != EPass::Blend).Use();
        entry.batch.mesh->Bind();
        // OpenGL ES 3.0 draws take no first instance, so the attributes are moved instead.
        PointAtInstances(entry.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.count), GL_UNSIGNED_INT,
            BufferOffset(indices.first * sizeof(std::uint32_t)), static_cast<GLsizei>(entry.instanceCount));
        ++_statistics.drawCalls;
        _statistics.triangles += static_cast<int>(indices.count / 3 * entry.instanceCount);
        if (_quality == EQuality::Low && _statistics.triangles - flushedAt >= TrianglesPerFlush) {
            glFlush();
            flushedAt = _statistics.triangles;
        }
    }
}

const Program& MeshPainter::ProgramFor(EPass pass, bool posed, bool dithered)
{
    const std::tuple key(pass, posed, dithered);
    if (const auto found = _programs.find(key); found != _programs.end())
        return found->second;
    const std::string defines = fmt::format(
        "#define POSED {:d}\n#define DITHERED {:d}\n#define BLENDED {:d}\n#define CASTING {:d}\n#define SHADOWED {:d}\n"
        "#define SILHOUETTE {:d}\n#define BONES_PER_ROW {}u\n",
        posed, dithered, pass == EPass::Blend, pass == EPass::Shadow,
        pass == EPass::Solid && _quality == EQuality::High, pass == EPass::Silhouette, Shaders::BonesPerRow);
    // A Program can be neither copied nor moved, so it is built inside the map, whose references
    // stay valid as it grows.
    return _programs.try_emplace(key, Shaders::Mesh, defines).first->second;
}

void MeshPainter::PointAtInstances(std::size_t first) const
{
    for (GLuint i = 0; i <= InstanceVectors; ++i) {
        SetAttribute<MeshInstance>(FirstInstanceAttribute + i, i < InstanceVectors ? 4 : 1, GL_FLOAT, false,
            first * sizeof(MeshInstance) + i * sizeof(Vec4));
    }
}

}
