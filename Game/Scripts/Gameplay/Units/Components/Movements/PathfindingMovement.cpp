/*
 * Follows a path over the navigation mesh by turning towards the next corner and running along the
 * body's own facing. Each update fades the push and, if there is a destination, renews the path
 * when needed, steers and then gains speed. A failed search is tried again at the next update.
 */
#include "Game/Scripts/Gameplay/Units/Components/Movements/PathfindingMovement.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Units::Components::Movements {

namespace {

constexpr float CornerReach = 1;
// How far the destination may move from the path's last corner before a new path is sought.
constexpr float RepathDistance = 1;
// Compared with a unit direction after flattening: 0.25 is half its length, so a point more than
// 60 degrees above or below gives no turn.
constexpr float SmallestSquaredSteering = 0.25f;
constexpr float GroundSnapHeight = 0.1f;
constexpr float LowestSpeed = -1;

bool IsWithin(Vec3 a, Vec3 b, float distance)
{
    return SquaredLength(b - a) <= distance * distance;
}

}

void PathfindingMovement::Describe(Fields& fields)
{
    UnitMovement::Describe(fields);
    fields.Required("physicsBody", _physicsBody);
    fields.Data("turnSpeed", _turnSpeed);
    fields.Data("boundsLayer", _boundsLayer);
}

void PathfindingMovement::InitializeComponent()
{
    UnitMovement::InitializeComponent();
    _path.Clear();
    _forwardsVelocity = 0;
}

void PathfindingMovement::DisposeComponent()
{
    // InitializeComponent clears neither the destination nor the push, so both are dropped here.
    SetDestination(std::nullopt);
    ResetPushVelocity();
}

void PathfindingMovement::WarpTo(Vec3 position, Quat rotation)
{
    _physicsBody->MoveTo(position, rotation);
    // The corners led on from the old place, so the next update with a destination needs a path
    // from the new one.
    _path.Clear();
}

void PathfindingMovement::OnCollisionEnter(Collider& other)
{
    // Without this a push would go on pressing the unit against the wall until it faded.
    if (_boundsLayer.Contains(other.Layer()))
        ResetPushVelocity();
}

void PathfindingMovement::UpdateComponent(float deltaTime)
{
    _pushVelocity = Faded(_pushVelocity);
    if (Position().y > GroundSnapHeight)
        Object().SetPosition(Flatten(Position()));

    if (!_destination) {
        _physicsBody->SetVelocity(_pushVelocity);
        // A unit that has stopped must gain its speed anew.
        _forwardsVelocity = 0;
        return;
    }
    if (NeedsNewPath() && !TryFindPath())
        return;
    Steer();

    // Full speed is reached in one second.
    const float topSpeed = MovementSpeed() * TotalSpeedMultiplier();
    // With a top speed of 5 and steps of 0.02 seconds it gains 0.1 a step. A lowered top speed
    // takes effect at once, and a negative one drives the unit backwards at no more than 1.
    _forwardsVelocity = std::max(LowestSpeed, std::min(_forwardsVelocity + topSpeed * deltaTime, topSpeed));
    _velocity = _physicsBody->Forward() * _forwardsVelocity + _pushVelocity;
    _physicsBody->SetVelocity(_velocity);
}

bool PathfindingMovement::NeedsNewPath() const
{
    // The status is tested first, so the last corner is read only from a complete path. An
    // incomplete one is sought again at every update.
    return _path.status != EPathStatus::Complete || !IsWithin(_path.corners.back(), *_destination, RepathDistance);
}

bool PathfindingMovement::TryFindPath()
{
    auto& navigation = Service<Navigation>();
    const std::optional<Vec3> goal = navigation.NearestPoint(*_destination);
    if (!goal) {
        Log::Warning("Unable to find closest edge on navmesh");
        return false;
    }
    // The point on the mesh replaces the destination. Otherwise one lying more than 1 off the mesh
    // would never be near the path's last corner, and every update would search again.
    _destination = goal;
    navigation.FindPath(Position(), *goal, _path);
    // The first corner is where the unit stands: one that finds a new path at every step would never turn.
    _cornerIndex = !_path.corners.empty() && IsWithin(_path.corners.front(), Position(), CornerReach) ? 1 : 0;
    return true;
}

void PathfindingMovement::Steer()
{
    // Once the corners are used up, the unit heads straight for the destination.
    const Vec3 point = _cornerIndex < _path.corners.size() ? _path.corners[_cornerIndex] : *_destination;
    const Vec3 offset = point - Position();
    // This step still steers at the corner just reached; the next one takes up the following
    // corner.
    if (SquaredLength(offset) < CornerReach * CornerReach)
        ++_cornerIndex;

    // Normalizing comes before flattening, so that the remaining length tells how level the
    // direction is, whatever the distance.
    const Vec3 steering = Flatten(Normalized(offset));
    if (SquaredLength(steering) > SmallestSquaredSteering)
        Object().SetRotation(RotateTowards(Rotation(), LookRotation(steering), _turnSpeed * Time::Delta()));
}

}
