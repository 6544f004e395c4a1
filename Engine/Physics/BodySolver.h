#pragma once

#include "Engine/Physics/Contact.h"
#include "Engine/Physics/CrowdSolver.h"
#include "Engine/Physics/WallGuard.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

class PhysicsBody;

/// Runs the free bodies in Bullet and the units in the crowd solver. The components own the state: each step copies
/// it in, simulates and copies it back. Private to this folder.
class BodySolver {
public:
    explicit BodySolver(const ColliderIndex& index);
    ~BodySolver();

    void AddBody(PhysicsBody& component);
    void RemoveBody(PhysicsBody& component);
    /// Adds a static collider, or follows its change.
    void PlaceStatic(const Collider& collider);
    void RemoveStatic(const Collider& collider);

    /// Appends the collisions that began.
    void Step(float delta, std::vector<Contact>& contacts);
    double SolverSeconds() const { return _solverSeconds; }

private:
    struct Body;
    struct Static;
    struct World;

    void CopyIn(Body& body);
    void FitShape(Body& body, const Shape& shape);
    void JoinCrowd(Body& body, const Shape& shape);
    void Join(Body& body, int layer);
    void Leave(Body& body);
    void KeepOutOfWalls(Body& body);
    void CopyOut(Body& body);
    void ReportCollisions(Body& body, std::vector<Contact>& contacts);

    WallGuard _wallGuard;
    CrowdSolver _crowd;
    LayerMask _staticLayers; ///< Those that have ever held a static collider.
    std::vector<std::unique_ptr<Body>> _bodies;
    std::vector<std::unique_ptr<Body>> _spareBodies;           ///< As good as new.
    std::map<std::uint64_t, std::unique_ptr<Static>> _statics; ///< By serial.
    std::unique_ptr<World> _world;                             ///< Last, because it still reads its objects as it goes.
    double _solverSeconds = 0;
};

}
