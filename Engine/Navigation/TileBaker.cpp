/*
 * Turns one square of flat ground into Detour tile data in two steps. FindWalkable marks the cells
 * whose middles lie on the ground and clear of the obstacles; Bake takes that grid through
 * Recast's heightfield, regions, outlines and polygons, and Pack hands the result to Detour. Both
 * steps count cells from FieldCorner, x fastest and then z, so a grid must be baked with the
 * corner it was found for. A Recast or Detour step that reports failure throws.
 */
#include "Engine/Navigation/TileBaker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>

namespace Engine::TileBaker {

namespace {

// 32 + 2 * 2 = 36 cells, so a grid holds 36 * 36 = 1296 of them, border included.
constexpr int Side = TileCells + 2 * BorderCells;
/// In cells: how far an outline may stray from the cells that it follows.
constexpr float OutlineError = 0.9f;
/// In cells: islands smaller than this are dropped.
constexpr int LeastIsland = 16;
// As many cells as the tile has without its border, so that no region in it counts as too large to
// merge.
constexpr int MergedRegionArea = TileCells * TileCells;
// The ground is flat, so the vertical measures only have to be consistent. In cells.
constexpr int Headroom = 8;
constexpr int Climb = 1;

void Expect(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("A tile of the navigation mesh could not be built");
}

template <class T>
auto Hold(T* object, void (*release)(T*))
{
    // Checked before the owner is made, so the Recast calls that follow get a real object.
    Expect(object != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

Vec3 FieldCorner(Vec3 tileCorner)
{
    return tileCorner - Vec3(BorderSize, 0, BorderSize);
}

Tile Pack(Vec2i place, rcPolyMesh& mesh)
{
    // A polygon without flags passes no dtQueryFilter, so each gets a bit for searches to match.
    std::fill_n(mesh.flags, mesh.npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.tileX = place.x;
    params.tileY = place.y;
    // Recast has already taken the border off these bounds, so they are the tile's own.
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.walkableHeight = Headroom * CellSize;
    params.walkableClimb = Climb * CellSize;
    params.cs = CellSize;
    params.ch = CellSize;

    unsigned char* data = nullptr;
    Tile tile;
    Expect(dtCreateNavMeshData(&params, &data, &tile.size));
    tile.data.reset(data);
    return tile;
}

}

std::vector<bool> FindWalkable(Vec3 corner, const Bounds& ground, std::span<const Shape> obstacles, float agentRadius)
{
    const Vec3 origin = FieldCorner(corner);
    const auto centerOf = [&](int x, int z) { return origin + Vec3(x + 0.5f, 0, z + 0.5f) * CellSize; };
    const auto cellOf = [&](Vec3 point) {
        // Clamping keeps an obstacle that reaches past the grid from indexing outside it. With the
        // origin at 7.5, a point at 9.1 gives 1.6 / 0.25 = 6.4, which is cell 6.
        return glm::ivec3(glm::clamp((point - origin) / CellSize, 0.0f, Side - 1.0f));
    };

    std::vector<bool> walkable(Side * Side);
    for (int z = 0; z < Side; ++z) {
        for (int x = 0; x < Side; ++x)
            walkable[z * Side + x] = ground.Contains(centerOf(x, z));
    }

    for (const Shape& obstacle : obstacles) {
        const Bounds box = obstacle.Enclosure();
        const glm::ivec3 first = cellOf(box.Min() - agentRadius);
        const glm::ivec3 last = cellOf(box.Max() + agentRadius);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                // The box only narrows down the cells; the distance decides, so corners come out
                // round. A cell at exactly agentRadius stays walkable.
                if (walkable[z * Side + x] && obstacle.ClearanceOf(centerOf(x, z)).distance < agentRadius)
                    walkable[z * Side + x] = false;
            }
        }
    }
    return walkable;
}

Tile Bake(Vec2i place, Vec3 corner, const std::vector<bool>& walkable)
{
    rcContext context(false);

    // The ground is one cell thick, with its top at height 0.
    const Vec3 low = FieldCorner(corner) - Axis::Up * CellSize;
    const Vec3 high = low + Vec3(Side, Headroom, Side) * CellSize;
    const auto field = Hold(rcAllocHeightfield(), rcFreeHeightField);
    Expect(rcCreateHeightfield(
        &context, *field, Side, Side, glm::value_ptr(low), glm::value_ptr(high), CellSize, CellSize));
    // Undoes z * Side + x: cell 75 is x 3, z 2.
    for (int cell = 0; cell < Side * Side; ++cell) {
        if (walkable[cell])
            Expect(rcAddSpan(&context, *field, cell % Side, cell / Side, 0, 1, RC_WALKABLE_AREA, Climb));
    }

    const auto compact = Hold(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Expect(rcBuildCompactHeightfield(&context, Headroom, Climb, *field, *compact));
    // The border cells shape the regions beside them but get no outlines of their own, so the
    // polygons end at the tile's edge.
    Expect(rcBuildRegionsMonotone(&context, *compact, BorderCells, LeastIsland, MergedRegionArea));

    const auto outlines = Hold(rcAllocContourSet(), rcFreeContourSet);
    Expect(rcBuildContours(&context, *compact, OutlineError, 0, *outlines));
    // A wholly blocked tile is a proper result, not a failure.
    if (outlines->nconts == 0)
        return {};

    const auto mesh = Hold(rcAllocPolyMesh(), rcFreePolyMesh);
    Expect(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh));
    // Detour refuses to build a tile without polygons, which Pack would report as an error.
    return mesh->npolys > 0 ? Pack(place, *mesh) : Tile();
}

}
