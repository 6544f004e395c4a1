/*
 * Steps physics bodies by copying their components' state in, simulating it in substeps and
 * copying the result out. Free bodies are joined to a Bullet world, while units are listed anew in
 * the crowd solver for each step and pushed out of static colliders after each substep. Static
 * colliders stay in the Bullet world from PlaceStatic until RemoveStatic. Each body's newly
 * touched walls are reported after its position is written.
 */
#include "Engine/Physics/BodySolver.h"

#include "Engine/Core/Service.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <variant>

namespace Engine {

namespace {

constexpr float LongestSubstep = 1.0f / 30;
constexpr int SolverIterations = 10;
/// Bullet cannot work with a shape that has been scaled to nothing.
constexpr float LeastSize = 0.01f;
/// Of the ball that stands in for a body without a collider.
constexpr float StandInRadius = 0.25f;

/// What a Bullet object is to us, kept in its user index. Units are the crowd's, not Bullet's.
enum ERole { FreeRole, StaticRole, GroundRole };

/// A free body meets the ground and the static colliders of the layers that it touches, and nothing else.
class PairFilter final : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override
    {
        // Sorting the roles makes the order of the pair irrelevant: only free with static and free
        // with ground get past this test.
        const auto [first, second] = std::minmax({RoleOf(*a), RoleOf(*b)});
        if (first != FreeRole || second == FreeRole)
            return false;
        return second == GroundRole || (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0;
    }

    static int RoleOf(const btBroadphaseProxy& proxy)
    {
        return static_cast<const btCollisionObject*>(proxy.m_clientObject)->getUserIndex();
    }
};

/// Holds the Bullet form of a Shape. Its address does not change with its size.
class BulletShape {
public:
    btCollisionShape* Fit(const Shape& shape)
    {
        const float radius = std::max(shape.radius, LeastSize);
        // A width makes it a box; without one it is a capsule, or a ball where extents.y is 0.
        // Bullet measures a capsule's height between the centres of its two caps, hence twice the
        // extent without the radius.
        if (shape.extents.x > 0 || shape.extents.z > 0)
            return &_shape.emplace<btBoxShape>(ToBullet(glm::max(shape.extents, LeastSize)));
        return &_shape.emplace<btCapsuleShape>(radius, 2 * shape.extents.y);
    }

private:
    std::variant<std::monostate, btBoxShape, btCapsuleShape> _shape;
};

int GroupOf(int layer)
{
    return static_cast<int>(1u << layer);
}

int MaskOf(int layer)
{
    return static_cast<int>(Service<Layers>().Touching(layer).bits);
}

/// Bullet takes the share of velocity that is lost in a second.
float LossPerSecond(float damping)
{
    // Bullet raises the share that is left to the power of the step's time, so speed falls as
    // exp(-damping * t) however the time is divided. A damping of 1 gives 0.632.
    return 1 - std::exp(-damping);
}

/// Bullet multiplies the friction and the bounce of two objects, so with these a body's own values hold.
void MakeFixed(btCollisionObject& object, ERole role)
{
    object.setUserIndex(role);
    object.setFriction(1);
    object.setRestitution(1);
    // Bullet passes over sleeping objects when it refreshes bounds, as World turns the forced
    // refresh off, so PlaceStatic must refresh a moved one itself.
    object.forceActivationState(ISLAND_SLEEPING);
}

}

/// What a unit's step reads comes first, in a few neighbouring cache lines; Bullet's part is a free body's alone.
struct BodySolver::Body {
    PhysicsBody* component = nullptr;
    ColliderSpell collider;
    bool joined = false;                    ///< To Bullet, as a free body.
    int member = -1;                        ///< A unit's place among the crowd's members in this step.
    LayerMask touching;                     ///< None without a collider.
    Shape shape;                            ///< A unit's is upright and follows the substeps.
    Vec3 startCenter;                       ///< Before the step.
    std::vector<Collider*> walls;           ///< Touched in this step.
    std::vector<std::uint64_t> formerWalls; ///< The serials of those touched in the last.
    float mass = 0;
    Vec3 offset; ///< From the object to the shape's centre, in the shape's axes.
    BulletShape bulletShape;
    btRigidBody rigid{0, nullptr, nullptr};

    bool IsUnit() const { return component->_kind == EBodyKind::Unit; }
    bool Tumbles() const { return !IsUnit() && collider.Get(); }
};

struct BodySolver::Static {
    BulletShape shape;
    btCollisionObject object;
};

struct BodySolver::World {
    World()
    {
        dynamics.setGravity(ToBullet(PhysicsWorld::Gravity));
        dynamics.getSolverInfo().m_numIterations = SolverIterations;
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
        ground.setCollisionShape(&plane);
        MakeFixed(ground, GroundRole);
        dynamics.addCollisionObject(&ground);
    }

    PairFilter filter;
    btStaticPlaneShape plane{ToBullet(Axis::Up), 0};
    btCollisionObject ground;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Last, so that it is made after the parts it points to and destroyed before them.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

BodySolver::BodySolver(const ColliderIndex& index)
    : _wallGuard(index)
    , _world(std::make_unique<World>())
{
}

BodySolver::~BodySolver() = default;

void BodySolver::AddBody(PhysicsBody& component)
{
    if (_spareBodies.empty())
        _spareBodies.push_back(std::make_unique<Body>());
    _bodies.push_back(std::move(_spareBodies.back()));
    _spareBodies.pop_back();
    _bodies.back()->component = &component;
}

// The component must have been added. Bullet holds the address of the rigid body, so it leaves the
// world before the Body is rebuilt in place as a spare.
void BodySolver::RemoveBody(PhysicsBody& component)
{
    const auto body = std::ranges::find(_bodies, &component, &Body::component);
    Leave(**body);
    std::destroy_at(body->get());
    std::construct_at(body->get());
    _spareBodies.push_back(std::move(*body));
    _bodies.erase(body);
}

void BodySolver::PlaceStatic(const Collider& collider)
{
    if (MaskOf(collider.Layer()) == 0)
        return;
    std::unique_ptr<Static>& fixed = _statics[collider.Serial()];
    const bool isNew = !fixed;
    if (isNew)
        fixed = std::make_unique<Static>();

    const Shape& shape = collider._shape;
    fixed->object.setCollisionShape(fixed->shape.Fit(shape));
    fixed->object.setWorldTransform(ToBullet(shape.center, shape.rotation));
    if (isNew) {
        MakeFixed(fixed->object, StaticRole);
        _world->dynamics.addCollisionObject(&fixed->object, GroupOf(collider.Layer()), MaskOf(collider.Layer()));
        _staticLayers.bits |= GroupOf(collider.Layer());
    } else {
        _world->dynamics.updateSingleAabb(&fixed->object);
    }
}

void BodySolver::RemoveStatic(const Collider& collider)
{
    // The extracted node keeps the object alive until Bullet has let go of it, and is empty for a
    // collider that was never placed.
    if (const auto fixed = _statics.extract(collider.Serial()))
        _world->dynamics.removeCollisionObject(&fixed.mapped()->object);
}

void BodySolver::Step(float delta, std::vector<Contact>& contacts)
{
    _crowd.Members().clear();
    for (const auto& body : _bodies)
        CopyIn(*body);

    // The slack keeps a delta of exactly one substep from being rounded up to two.
    const int substeps = static_cast<int>(std::ceil(delta / LongestSubstep * 0.999f));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < substeps; ++i) {
        // A delta of 0.05 gives two substeps of 0.025. A delta of 0 gives none, so this never
        // divides by zero.
        const float substep = delta / static_cast<float>(substeps);
        // With 0 as its own substep limit, Bullet takes one step of exactly this length.
        _world->dynamics.stepSimulation(substep, 0);
        _crowd.Step(substep);
        for (const auto& body : _bodies) {
            if (body->member >= 0)
                KeepOutOfWalls(*body);
        }
    }
    _solverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const auto& body : _bodies) {
        // A kinematic body is neither, so its component keeps its state; the report still runs and
        // forgets its former walls.
        if (body->joined || body->member >= 0)
            CopyOut(*body);
        ReportCollisions(*body, contacts);
    }
}

void BodySolver::CopyIn(Body& body)
{
    const PhysicsBody& component = *body.component;
    body.member = -1;
    if (component._kinematic) {
        Leave(body);
        return;
    }

    if (!body.collider.Get()) {
        ColliderSpell found;
        component.Object().ForEachComponent<Collider>([&](Collider& collider) {
            if (!found.Get() && collider.Serial() != 0 && !collider.IsTrigger())
                found = collider;
        });
        // Bullet learns a body's layer only in Join, so a body whose collider has changed must
        // leave and join again.
        if (found.Serial() != body.collider.Serial())
            Leave(body);
        body.collider = found;
    }

    const Collider* collider = body.collider.Get();
    Shape shape =
        collider ? collider->_shape : Shape::Sphere(component.Position() + Axis::Up * StandInRadius, StandInRadius);
    if (!body.Tumbles())
        shape.rotation = {};
    body.startCenter = shape.center;
    if (body.IsUnit()) {
        JoinCrowd(body, shape);
        return;
    }

    FitShape(body, shape);
    body.rigid.setLinearVelocity(ToBullet(component._velocity));
    // Kept in the shape's axes so that CopyOut can undo it after a turn. For an upright shape
    // centred 1 above the object it is (0, 1, 0); after a quarter turn about z that points to (-1,
    // 0, 0), so the object lies at the centre plus (1, 0, 0).
    body.offset = glm::conjugate(shape.rotation) * (shape.center - component.Position());
    body.rigid.setAngularVelocity(ToBullet(body.Tumbles() ? glm::radians(component._angularVelocity) : Vec3()));
    // After the mass and the velocities, because Bullet copies the velocities for its
    // interpolation and turns the inertia into world axes here.
    body.rigid.setCenterOfMassTransform(ToBullet(shape.center, shape.rotation));
    if (!body.joined)
        Join(body, collider ? collider->Layer() : component.Object().Layer());
}

void BodySolver::JoinCrowd(Body& body, const Shape& shape)
{
    const PhysicsBody& component = *body.component;
    const Collider* collider = body.collider.Get();
    const int layer = collider ? collider->Layer() : component.Object().Layer();
    body.shape = shape;
    body.touching = collider ? Service<Layers>().Touching(layer) : LayerMask();
    body.member = static_cast<int>(_crowd.Members().size());

    // The crowd works on the ground plane, with z as its second coordinate, and sees a unit as a
    // circle with a bottom and a top. A box with extents (0.5, 1, 0.3) and no radius gets a circle
    // of 0.5 and reaches 1 above and below its centre.
    const float halfHeight = shape.radius + shape.extents.y;
    _crowd.Members().push_back({.position = {shape.center.x, shape.center.z},
        .velocity = {component._velocity.x, component._velocity.z},
        .bottom = shape.center.y - halfHeight,
        .top = shape.center.y + halfHeight,
        .radius = shape.radius + std::max(shape.extents.x, shape.extents.z),
        .inverseMass = 1 / component._mass,
        .damping = component._damping,
        .group = static_cast<std::uint32_t>(GroupOf(layer)),
        .touching = body.touching.bits});
}

void BodySolver::FitShape(Body& body, const Shape& shape)
{
    const float mass = body.component->_mass;
    // Refitting rebuilds the shape and its inertia, so it is skipped while nothing has changed. A
    // body outside the world is refitted whatever its size, as it may be new.
    if (!body.joined || mass != body.mass || shape.extents != body.shape.extents || shape.radius != body.shape.radius) {
        btCollisionShape* bulletShape = body.bulletShape.Fit(shape);
        btVector3 inertia(0, 0, 0);
        if (body.Tumbles())
            bulletShape->calculateLocalInertia(mass, inertia);
        body.rigid.setCollisionShape(bulletShape);
        body.rigid.setMassProps(mass, inertia);
    }
    body.mass = mass;
    body.shape = shape;
}

// Damping, friction and bounce are read here alone, so a joined body keeps them until it has left
// and joined again. The role must be set before the body is added, since PairFilter reads it as
// pairs are found.
void BodySolver::Join(Body& body, int layer)
{
    const PhysicsBody& component = *body.component;
    btRigidBody& rigid = body.rigid;
    rigid.setUserIndex(FreeRole);
    // Copying in a velocity does not wake a sleeping body, so it must not fall asleep.
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    rigid.setDamping(LossPerSecond(component._damping), LossPerSecond(component._angularDamping));
    rigid.setFriction(component._friction);
    rigid.setRestitution(component._bounce);

    body.touching = Service<Layers>().Touching(layer);
    _world->dynamics.addRigidBody(&rigid, GroupOf(layer), int(body.touching.bits));
    body.joined = true;
}

void BodySolver::Leave(Body& body)
{
    if (std::exchange(body.joined, false))
        _world->dynamics.removeRigidBody(&body.rigid);
}

void BodySolver::KeepOutOfWalls(Body& body)
{
    CrowdSolver::Member& member = _crowd.Members()[static_cast<std::size_t>(body.member)];
    const Vec3 goal{member.position.x, body.shape.center.y, member.position.y};
    // Slides from the last centre towards the goal at the same height, against the static layers
    // that the unit touches.
    body.shape.center = _wallGuard.Slide(body.shape, goal, {body.touching.bits & _staticLayers.bits}, body.walls);

    // A wall takes the speed that goes into it.
    const Vec2 correction{body.shape.center.x - goal.x, body.shape.center.z - goal.z};
    // Pushed out by (0.2, 0) at a velocity of (-3, 1), into is -0.6 and the factor is -15, which
    // leaves (0, 1). With no correction into is 0, so nothing is divided by zero.
    if (const float into = glm::dot(member.velocity, correction); into < 0)
        member.velocity -= correction * (into / SquaredLength(correction));
    member.position = {body.shape.center.x, body.shape.center.z};
}

void BodySolver::CopyOut(Body& body)
{
    PhysicsBody& component = *body.component;
    SceneObject& object = component.Object();
    if (body.member >= 0) {
        const CrowdSolver::Member& member = _crowd.Members()[static_cast<std::size_t>(body.member)];
        component._velocity = {member.velocity.x, 0, member.velocity.y};
        // The shift is added rather than the centre assigned, as the shape may stand off from the
        // object's origin. An unmoved object is not written to.
        if (body.shape.center != body.startCenter)
            object.SetPosition(object.Position() + (body.shape.center - body.startCenter));
        return;
    }

    const btTransform& transform = body.rigid.getWorldTransform();
    const Vec3 center = FromBullet(transform.getOrigin());
    component._velocity = FromBullet(body.rigid.getLinearVelocity());
    if (body.Tumbles()) {
        const Quat rotation = glm::normalize(FromBullet(transform.getRotation()));
        component._angularVelocity = glm::degrees(FromBullet(body.rigid.getAngularVelocity()));
        component.MoveTo(center - rotation * body.offset, rotation);
    } else if (center != body.startCenter) {
        object.SetPosition(object.Position() + (center - body.startCenter));
    }
}

void BodySolver::ReportCollisions(Body& body, std::vector<Contact>& contacts)
{
    for (Collider* wall : body.walls) {
        // Compared by serial, since a former wall may be gone by now, and one that was enabled
        // again has a new serial and counts as new.
        if (std::ranges::find(body.formerWalls, wall->Serial()) == body.formerWalls.end())
            contacts.push_back({Contact::EKind::CollisionEnter, body.collider, *wall});
    }
    body.formerWalls.clear();
    for (const Collider* wall : body.walls)
        body.formerWalls.push_back(wall->Serial());
    body.walls.clear();
}

}
