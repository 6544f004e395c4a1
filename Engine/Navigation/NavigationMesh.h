#pragma once

#include "Engine/Navigation/NavigationPath.h"
#include "Engine/Scene/Layers.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <optional>
#include <vector>

namespace Engine {

/// The Detour mesh of one surface: its tiles, and searches between places on it. Private to this folder.
class NavigationMesh {
public:
    /// A point on the mesh, good until the next Rebuild.
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
        Vec3 rayStart; ///< A little towards the middle: a ray from the very edge may count as leaving the polygon.
    };

    NavigationMesh(const Bounds& ground, LayerMask obstacles, float agentRadius);

    /// Notes that an obstacle has come to, or left, a place.
    void Invalidate(const Bounds& obstacle);
    /// Bakes the tiles that have changed.
    void Rebuild();

    bool Covers(Vec3 point) const { return _ground.Contains(point); }
    std::optional<Place> Nearest(Vec3 point);
    /// The nearest place on each polygon around a point, nearest first. Good until the next call.
    const std::vector<Place>& PlacesAround(Vec3 point, float reach);
    bool IsClear(const Place& from, Vec3 to) const;
    void FindPath(const Place& from, const Place& to, NavigationPath& path);

private:
    /// Sixteen times the biggest crowd, so that few of its members' questions push out one another's answers.
    static constexpr int AnswerBits = 14;

    struct Tile {
        bool stale = true;
        std::vector<bool> walkable; ///< What it was last baked from.
    };

    struct Answer {
        std::optional<Vec3> point;
        std::optional<Place> nearest;
    };

    Place PlaceAt(dtPolyRef polygon, Vec3 point) const;
    std::optional<Place> Search(Vec3 point) const;
    Vec2i TileAt(Vec3 point) const;
    void RebuildTile(Vec2i place, Tile& tile);

    Bounds _ground;
    LayerMask _obstacles;
    float _agentRadius;
    Vec2i _tileCounts;
    std::vector<Tile> _tiles;
    bool _stale = true;
    std::vector<Place> _places;
    std::array<Answer, 1 << AnswerBits> _answers; ///< Of Nearest: for each hash of a point, the latest.
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}
