#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Navigation/NavigationPath.h"

#include <memory>
#include <optional>

namespace Engine {

class NavigationMesh;
class NavigationSurface;
class TypeRegistry;

/// Answers where a unit can walk: `Service<Navigation>()`. The mesh belongs to the scene's NavigationSurface and
/// follows the static colliders as they come, go and move. The height of a point never matters. A point off the
/// mesh, such as that of a unit pressed against a wall, stands for the nearest one on its own side of the wall.
class Navigation : public Owner {
public:
    Navigation();
    ~Navigation() override;

    /// However far away it is. None only when there is no mesh at all.
    std::optional<Vec3> NearestPoint(Vec3 point);
    /// Fills `path` with the way between the nearest points of `from` and `to`.
    void FindPath(Vec3 from, Vec3 to, NavigationPath& path);
    /// The mesh raycast: whether an obstacle or the edge of the surface lies on the straight way. Standing close to a
    /// wall does not block it. Without a mesh nothing is blocked.
    bool IsBlocked(Vec3 from, Vec3 to);

private:
    friend class NavigationSurface;

    void Open(const NavigationSurface& surface);
    void Close(const NavigationSurface& surface);
    /// Rebuilds what has changed. False without a surface.
    bool CatchUp();

    Ref<const NavigationSurface> _surface;
    std::unique_ptr<NavigationMesh> _mesh;
};

void RegisterNavigationTypes(TypeRegistry& types);

}
