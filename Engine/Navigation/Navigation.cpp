/*
 * Answers walking queries from two sources: the navigation mesh, which is coarse and keeps its
 * distance from walls, and sphere tests against the physics world for what happens in that margin.
 * Each public query first catches up with physics and stale tiles, then flattens its points and
 * snaps them to the mesh. Changes to static colliders only mark tiles, so the cost of rebuilding
 * falls on the next query.
 */
#include "Engine/Navigation/Navigation.h"

#include "Engine/Core/Service.h"
#include "Engine/Navigation/NavigationMesh.h"
#include "Engine/Navigation/NavigationSurface.h"
#include "Engine/Navigation/TileBaker.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/TypeRegistry.h"

namespace Engine {

namespace {

using Place = NavigationMesh::Place;

// Near a wall, where the mesh is too coarse to tell, a ball thinner than any unit feels for the wall itself.
constexpr float FeelerRadius = 0.15f;
// Query points lie at height 0; lifted this far, the ball spans 0.35 to 0.65 and misses flat
// ground.
constexpr float FeelerHeight = 0.5f;
constexpr float OnMeshDistance = 0.01f;
/// How far the way out of a nook that is too narrow for the mesh may be.
constexpr float NookDepth = 6;

bool IsNearObstacle(const NavigationSurface& surface, Vec3 point, float distance)
{
    return Service<PhysicsWorld>().CheckSphere(
        point + Axis::Up * FeelerHeight, distance, surface.Obstacles(), ETriggerMode::Ignore);
}

bool FeelsObstacle(const NavigationSurface& surface, Vec3 from, Vec3 to)
{
    return Service<PhysicsWorld>()
        .SphereCast(from + Axis::Up * FeelerHeight, FeelerRadius, to - from, Distance(from, to), surface.Obstacles(),
            ETriggerMode::Ignore)
        .has_value();
}

std::optional<Place> Snap(NavigationMesh& mesh, const NavigationSurface& surface, Vec3 point)
{
    const std::optional<Place> nearest = mesh.Nearest(point);
    // The nearest place will do unless an obstacle lies in between, which would put the unit on
    // the far side of a wall.
    if (!nearest || Distance(point, nearest->point) < OnMeshDistance || !mesh.Covers(point)
        || !FeelsObstacle(surface, point, nearest->point))
        return nearest;
    for (const Place& place : mesh.PlacesAround(point, NookDepth)) {
        if (!FeelsObstacle(surface, point, place.point))
            return place;
    }
    return nearest;
}

}

Navigation::Navigation()
{
    Service<PhysicsWorld>().StaticChanged.Subscribe(*this, [this](const Bounds& place, int layer) {
        if (_surface && _surface->Obstacles().Contains(layer))
            _mesh->Invalidate(place);
    });
}

// Defined here, where NavigationMesh is a complete type, as its unique_ptr needs.
Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::NearestPoint(Vec3 point)
{
    if (!CatchUp())
        return std::nullopt;
    const std::optional<Place> place = Snap(*_mesh, *_surface, Flatten(point));
    return place ? std::optional(place->point) : std::nullopt;
}

void Navigation::FindPath(Vec3 from, Vec3 to, NavigationPath& path)
{
    path.Clear();
    if (!CatchUp())
        return;
    const std::optional<Place> start = Snap(*_mesh, *_surface, Flatten(from));
    const std::optional<Place> end = Snap(*_mesh, *_surface, Flatten(to));
    if (start && end)
        _mesh->FindPath(*start, *end, path);
}

bool Navigation::IsBlocked(Vec3 from, Vec3 to)
{
    if (!CatchUp())
        return false;
    from = Flatten(from);
    to = Flatten(to);
    const std::optional<Place> start = Snap(*_mesh, *_surface, from);
    if (!start || !_mesh->Covers(to))
        return true;
    // A clear mesh raycast counts only when it starts where the unit stands and not at a place it
    // was snapped to.
    if (Distance(from, start->point) < OnMeshDistance && _mesh->IsClear(*start, to))
        return false;

    // The mesh stops short of walls by the radius and the rounding of cells, so within this margin
    // its refusal proves nothing and the ball decides. Away from walls the refusal stands.
    const float margin = _surface->AgentRadius() + 2 * TileBaker::CellSize;
    const bool hugsWall = IsNearObstacle(*_surface, from, margin) || IsNearObstacle(*_surface, to, margin);
    return !hugsWall || FeelsObstacle(*_surface, from, to) || IsNearObstacle(*_surface, to, FeelerRadius);
}

void Navigation::Open(const NavigationSurface& surface)
{
    _mesh = std::make_unique<NavigationMesh>(surface.Area(), surface.Obstacles(), surface.AgentRadius());
    _surface = surface;
}

void Navigation::Close(const NavigationSurface& surface)
{
    // A surface that closes after another has opened must not take the newer mesh with it.
    if (_surface.Life() != surface.Life())
        return;
    _surface = nullptr;
    _mesh.reset();
}

bool Navigation::CatchUp()
{
    if (!_surface)
        return false;
    // Physics comes first, so that tiles marked while it catches up are rebuilt in the same call.
    Service<PhysicsWorld>().CatchUp();
    _mesh->Rebuild();
    return true;
}

void RegisterNavigationTypes(TypeRegistry& types)
{
    types.Add<NavigationSurface>();
}

}
