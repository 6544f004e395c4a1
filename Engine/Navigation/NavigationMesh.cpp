/*
 * Keeps a flat Detour mesh of the ground in square tiles and answers nearest-point, visibility and
 * path queries on it. Invalidate only marks the tiles that a change can reach; Rebuild then bakes
 * the marked ones from the static shapes in physics and forgets the cached answers, so it has to
 * run between a change and the next query. A Place ties a point to its polygon and to a ray start
 * beside it. It holds a Detour polygon reference, so it must not be kept across a rebuild.
 */
#include "Engine/Navigation/NavigationMesh.h"

#include "Engine/Core/Service.h"
#include "Engine/Navigation/TileBaker.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace Engine {

namespace {

using glm::value_ptr;
using TileBaker::TileSize;

// A collider is an obstacle when it reaches in between these heights.
constexpr float Ankle = 0.05f;
constexpr float Head = 2;

constexpr int MostPolygonsInTile = 256;
constexpr int MostSearchNodes = 4096;
constexpr int MostPolygonsInPath = 512;
constexpr int MostCorners = 128;
constexpr int MostPlacesAround = 128;
constexpr float FirstSearchReach = 0.5f;
/// From a place to the start of its rays.
constexpr float EdgeInset = 0.01f;

void Expect(dtStatus status)
{
    if (dtStatusFailed(status))
        throw std::runtime_error("The navigation mesh could not be built");
}

/// Its high bits are the well mixed ones.
std::uint64_t HashOf(Vec3 point)
{
    constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    // Only x and z are hashed. Points that differ in height share a slot, and the full comparison
    // in Nearest tells them apart.
    return std::bit_cast<std::uint64_t>(std::array{point.x, point.z}) * GoldenRatio;
}

Vec3 MiddleOf(const dtNavMesh& mesh, dtPolyRef reference)
{
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
    Vec3 sum;
    for (int i = 0; i < polygon->vertCount; ++i)
        sum += glm::make_vec3(&tile->verts[3 * polygon->verts[i]]);
    return sum / static_cast<float>(polygon->vertCount);
}

}

NavigationMesh::NavigationMesh(const Bounds& ground, LayerMask obstacles, float agentRadius)
    : _ground{Flatten(ground.center), Flatten(ground.extents)}
    , _obstacles(obstacles)
    , _agentRadius(agentRadius)
    , _tileCounts(glm::ceil(Vec2(ground.extents.x, ground.extents.z) * 2.0f / TileSize))
    , _tiles(_tileCounts.x * _tileCounts.y)
{
    const Vec3 origin = _ground.Min();
    const dtNavMeshParams params{
        {origin.x, origin.y, origin.z}, TileSize, TileSize, static_cast<int>(_tiles.size()), MostPolygonsInTile};
    Expect(_mesh.init(&params));
    Expect(_query.init(&_mesh, MostSearchNodes));
}

void NavigationMesh::Invalidate(const Bounds& obstacle)
{
    // A tile is baked from obstacles this far beyond its edges, so a change near a border makes
    // the neighbours stale too.
    const float reach = _agentRadius + TileBaker::BorderSize;
    const Vec2i first = TileAt(obstacle.Min() - reach);
    const Vec2i last = TileAt(obstacle.Max() + reach);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            _tiles[y * _tileCounts.x + x].stale = true;
    }
    _stale = true;
}

void NavigationMesh::Rebuild()
{
    if (!std::exchange(_stale, false))
        return;
    // Cached places refer to polygons that may be about to go.
    _answers.fill({});
    for (int i = 0; i < std::ssize(_tiles); ++i) {
        // The reverse of the index in Invalidate: with 4 tiles across, tile 6 is x 2, y 1.
        if (std::exchange(_tiles[i].stale, false))
            RebuildTile({i % _tileCounts.x, i / _tileCounts.x}, _tiles[i]);
    }
}

std::optional<NavigationMesh::Place> NavigationMesh::Nearest(Vec3 point)
{
    // Each of a crowd asks about its destination frame after frame, and all of them about their one target.
    Answer& answer = _answers[HashOf(point) >> (64 - AnswerBits)];
    // A slot holds one point, the latest; a clash costs a new search but gives no wrong answer.
    if (answer.point != point)
        answer = {point, Search(point)};
    return answer.nearest;
}

NavigationMesh::Place NavigationMesh::PlaceAt(dtPolyRef polygon, Vec3 point) const
{
    point = Flatten(point);
    // On an edge, rounding could put a ray outside the polygon, so it starts a little towards the
    // middle. At the middle itself the offset is zero.
    return {polygon, point, point + Normalized(MiddleOf(_mesh, polygon) - point) * EdgeInset};
}

std::optional<NavigationMesh::Place> NavigationMesh::Search(Vec3 point) const
{
    const float wholeMesh = Distance(point, _ground.center) + Length(_ground.extents);
    for (float reach = FirstSearchReach;; reach *= 2) {
        // The search box is cut to the ground, or Detour would walk through every tile that there could be.
        const Vec3 center = glm::clamp(point, _ground.Min(), _ground.Max());
        // The ground has no height, so Up gives the box some; twice the extents covers the ground
        // even from a corner.
        const Vec3 extents = glm::min(Vec3(reach), _ground.extents * 2.0f + Axis::Up);
        dtPolyRef polygon = 0;
        Vec3 nearest;
        _query.findNearestPoly(value_ptr(center), value_ptr(extents), &_filter, &polygon, value_ptr(nearest));

        // The negation also ends the loop when the point is NaN.
        const bool searchedAll = !(reach < wholeMesh);
        // The box is square: with a reach of 1 it can find a polygon 1.4 away in its corner while
        // a nearer one lies 1.1 away just outside. Only a find within the reach is sure to be the
        // nearest.
        if (polygon != 0 && (searchedAll || Distance(center, Flatten(nearest)) <= reach))
            return PlaceAt(polygon, nearest);
        if (searchedAll)
            return std::nullopt;
    }
}

const std::vector<NavigationMesh::Place>& NavigationMesh::PlacesAround(Vec3 point, float reach)
{
    std::array<dtPolyRef, MostPlacesAround> polygons;
    int count = 0;
    const Vec3 extents(reach);
    _query.queryPolygons(value_ptr(point), value_ptr(extents), &_filter, polygons.data(), &count, MostPlacesAround);

    // The returned list is reused, so the next call overwrites it.
    _places.clear();
    for (int i = 0; i < count; ++i) {
        Vec3 nearest;
        _query.closestPointOnPolyBoundary(polygons[i], value_ptr(point), value_ptr(nearest));
        _places.push_back(PlaceAt(polygons[i], nearest));
    }
    // The polygon breaks ties, so that equally near places keep a fixed order.
    std::ranges::sort(
        _places, {}, [&](const Place& place) { return std::pair(SquaredLength(place.point - point), place.polygon); });
    return _places;
}

bool NavigationMesh::IsClear(const Place& from, Vec3 to) const
{
    dtRaycastHit hit{};
    const dtStatus status = _query.raycast(from.polygon, value_ptr(from.rayStart), value_ptr(to), &_filter, 0, &hit);
    // A target on the mesh's edge can count as hit just before it. Over a length of 5, a hit at
    // 0.997 leaves 0.015, within the 0.02 allowed.
    return dtStatusSucceed(status) && (hit.t >= 1 || (1 - hit.t) * Distance(from.rayStart, to) <= 2 * EdgeInset);
}

void NavigationMesh::FindPath(const Place& from, const Place& to, NavigationPath& path)
{
    path.status = EPathStatus::Complete;
    path.corners.assign({from.point, to.point});
    if (IsClear(from, to.point))
        return;

    std::array<dtPolyRef, MostPolygonsInPath> corridor;
    int length = 0;
    _query.findPath(from.polygon, to.polygon, value_ptr(from.point), value_ptr(to.point), &_filter, corridor.data(),
        &length, MostPolygonsInPath);

    // Detour itself moves the end onto the corridor's last polygon.
    std::array<float, 3 * MostCorners> points;
    std::array<dtPolyRef, MostCorners> polygons;
    int count = 0;
    const dtStatus status = _query.findStraightPath(value_ptr(from.point), value_ptr(to.point), corridor.data(), length,
        points.data(), nullptr, polygons.data(), &count, MostCorners);
    // A failed findPath leaves a length of 0, which findStraightPath rejects, so this check covers
    // both and the corridor is not empty below.
    if (dtStatusFailed(status)) {
        path.Clear();
        return;
    }
    // The corridor ends elsewhere when the target cannot be reached or the search ran out of room;
    // the corners can also exceed their buffer.
    if (corridor[length - 1] != to.polygon || dtStatusDetail(status, DT_BUFFER_TOO_SMALL))
        path.status = EPathStatus::Partial;

    // The corridor also bends at the corners of tiles in open ground, so keep only the corners that hide the next.
    const auto cornerAt = [&](int i) { return Flatten(glm::make_vec3(&points[3 * i])); };
    path.corners.resize(1);
    Place last = from;
    // Take a start S, corners A and B and an end E. If S sees B, A is dropped; if S does not see
    // E, B is kept and the next view is from B. The path is S, B, E.
    for (int i = 1; i < count; ++i) {
        const bool isEnd = i + 1 == count; // Which Detour gives no polygon.
        if (!isEnd && IsClear(last, cornerAt(i + 1)))
            continue;
        path.corners.push_back(cornerAt(i));
        if (!isEnd)
            last = PlaceAt(polygons[i], cornerAt(i));
    }
}

Vec2i NavigationMesh::TileAt(Vec3 point) const
{
    const Vec3 place = (point - _ground.Min()) / TileSize;
    // Points outside the ground go to the border tiles, which keeps the index valid; once clamped,
    // the conversion to integers rounds down.
    return glm::clamp(Vec2(place.x, place.z), Vec2(0), Vec2(_tileCounts - 1));
}

void NavigationMesh::RebuildTile(Vec2i place, Tile& tile)
{
    const Vec3 corner = _ground.Min() + Vec3(place.x, 0, place.y) * TileSize;
    const float reach = TileSize / 2 + TileBaker::BorderSize + _agentRadius;
    // The box spans the heights 0.05 to 2: centre 1.025, half height 0.975.
    const Bounds area{corner + Vec3(TileSize, Ankle + Head, TileSize) * 0.5f, {reach, (Head - Ankle) / 2, reach}};
    std::vector<Shape> obstacles = Service<PhysicsWorld>().StaticShapes(area, _obstacles);
    std::erase_if(obstacles, [](const Shape& shape) {
        const Bounds box = shape.Enclosure();
        return box.Max().y < Ankle || box.Min().y > Head;
    });

    // A prop that only trembles changes no cell.
    std::vector<bool> walkable = TileBaker::FindWalkable(corner, _ground, obstacles, _agentRadius);
    if (walkable == tile.walkable)
        return;
    tile.walkable = std::move(walkable);

    TileBaker::Tile baked = TileBaker::Bake(place, corner, tile.walkable);
    // Detour refuses a second tile in the same place, so the former goes first. Without baked data
    // the place stays empty.
    if (const dtTileRef former = _mesh.getTileRefAt(place.x, place.y, 0))
        Expect(_mesh.removeTile(former, nullptr, nullptr));
    if (baked.data) {
        // The flag makes the mesh the owner of the buffer, but only once addTile has succeeded; if
        // it were released earlier, a failure would leak it.
        Expect(_mesh.addTile(baked.data.get(), baked.size, DT_TILE_FREE_DATA, 0, nullptr));
        std::ignore = baked.data.release();
    }
}

}
