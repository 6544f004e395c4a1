/*
 * Keeps the collider index, the body solver and the trigger tracker in agreement, and answers
 * queries from the index. Colliders that may have changed wait in _stale until CatchUp takes in
 * their shapes, which comes before a search or a step. A step moves the bodies, collects the
 * solver's contacts and then the triggers', and calls the listeners last. Adding a collider gives
 * it a fresh serial and removing it resets that to 0, which ends any spell held on it.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/BodySolver.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/BulletMemory.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/ColliderIndex.h"
#include "Engine/Physics/IContactListener.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/TriggerTracker.h"
#include "Engine/Scene/TypeRegistry.h"

#include <algorithm>

namespace Engine {

namespace {

/// Far beyond any level, and short enough to calculate with.
constexpr float LongestCast = 10'000;

// Only Ignore turns triggers away; Default and Hit act alike.
bool Accepts(ETriggerMode triggers, const Collider& collider)
{
    return triggers != ETriggerMode::Ignore || !collider.IsTrigger();
}

}

PhysicsWorld::PhysicsWorld()
{
    PoolBulletMemory();
    // The index comes before the solver and the tracker, which are both built on it, and as the
    // first member it is also destroyed after them.
    _index = std::make_unique<ColliderIndex>();
    _solver = std::make_unique<BodySolver>(*_index);
    _triggers = std::make_unique<TriggerTracker>(*_index);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float delta)
{
    if (delta <= 0)
        return;
    _contacts.clear();
    CatchUp();
    _solver->Step(delta, _contacts);
    // Takes in the moves that the solver made, so that the triggers are tested against the new
    // places.
    CatchUp();
    _triggers->FindContacts(delta, _contacts);
    for (const Contact& contact : _contacts)
        Deliver(contact);
}

std::optional<CastHit> PhysicsWorld::Raycast(
    Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, ETriggerMode triggers)
{
    return SphereCast(origin, 0, direction, maxDistance, mask, triggers);
}

std::optional<CastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
    LayerMask mask, ETriggerMode triggers, const SceneObject* ignored)
{
    direction = Normalized(direction);
    if (direction == Vec3(0))
        return std::nullopt;
    CatchUp();

    const Shape sphere = Shape::Sphere(origin, radius);
    // Infinity must end here: multiplied by a zero component of the direction it would give NaN
    // and spoil the swept box.
    const float length = std::min(maxDistance, LongestCast);
    std::optional<CastHit> first;
    // A sphere of radius 1 cast 10 along x from the origin searches a box centred at x = 5 with
    // extents of 6, 1 and 1.
    _index->ForEachNear(
        ColliderIndex::Swept({origin, Vec3(radius)}, direction * length), mask, [&](Collider& collider) {
            if (!Accepts(triggers, collider) || &collider.Object() == ignored)
                return;
            // A miss counts as 0, so the test below drops it together with the colliders that the
            // cast starts in.
            const float distance = sphere.Sweep(direction, length, collider._shape).value_or(0);
            // At equal distances the lower serial wins, the collider added earlier, so the answer
            // does not hang on the order in which the tree is walked.
            if (distance > 0
                && (!first
                    || std::pair(distance, collider._serial) < std::pair(first->distance, first->collider->_serial)))
                first = {&collider, distance};
        });
    return first;
}

std::size_t PhysicsWorld::OverlapSphere(
    Vec3 center, float radius, LayerMask mask, std::span<Collider*> results, ETriggerMode triggers)
{
    CatchUp();
    _overlaps.clear();
    _index->ForEachNear({center, Vec3(radius)}, mask, [&](Collider& collider) {
        if (!Accepts(triggers, collider))
            return;
        if (const float distance = collider._shape.DistanceTo(center); distance <= radius)
            _overlaps.emplace_back(distance, &collider);
    });

    const std::size_t count = std::min(results.size(), _overlaps.size());
    // Only the part that fits is put in order: with room for 3 and 10 found, the nearest 3 are
    // sorted and the other 7 are left as they fall.
    std::ranges::partial_sort(_overlaps, _overlaps.begin() + static_cast<std::ptrdiff_t>(count), {},
        [](const auto& overlap) { return std::pair(overlap.first, overlap.second->Serial()); });
    for (std::size_t i = 0; i < count; ++i)
        results[i] = _overlaps[i].second;
    return count;
}

bool PhysicsWorld::CheckSphere(Vec3 center, float radius, LayerMask mask, ETriggerMode triggers)
{
    // The count is capped by the room given, so an empty span would return 0 even for a hit.
    Collider* nearest = nullptr;
    return OverlapSphere(center, radius, mask, {&nearest, 1}, triggers) > 0;
}

std::vector<Shape> PhysicsWorld::StaticShapes(const Bounds& area, LayerMask mask)
{
    CatchUp();
    std::vector<Shape> shapes;
    _index->ForEachNear(area, mask, [&](const Collider& collider) {
        if (collider.IsStatic())
            shapes.push_back(collider._shape);
    });
    return shapes;
}

void PhysicsWorld::CatchUp()
{
    for (const Ref<Collider>& stale : _stale) {
        if (Collider* collider = stale.Get()) {
            // Cleared for a removed collider too, although its serial of 0 spares it the refresh.
            collider->_stale = false;
            if (collider->_serial != 0)
                Refresh(*collider);
        }
    }
    _stale.clear();
}

double PhysicsWorld::SolverSeconds() const
{
    return _solver->SolverSeconds();
}

void PhysicsWorld::Add(Collider& collider)
{
    collider._serial = ++_lastSerial;
    // The index, the solver and the event all read this shape, so it is set before them.
    collider._shape = collider.WorldShape();
    _index->Add(collider);
    if (collider.IsTrigger())
        _triggers->Add(collider);
    if (collider.IsStatic()) {
        _solver->PlaceStatic(collider);
        StaticChanged.Raise(collider._shape.Enclosure(), collider.Layer());
    }
}

void PhysicsWorld::Remove(Collider& collider)
{
    _index->Remove(collider);
    if (collider.IsStatic()) {
        _solver->RemoveStatic(collider);
        StaticChanged.Raise(collider._shape.Enclosure(), collider.Layer());
    }
    collider._serial = 0;
}

void PhysicsWorld::Refresh(Collider& collider)
{
    const Shape former = std::exchange(collider._shape, collider.WorldShape());
    if (former == collider._shape)
        return;
    // Every unit turns on the spot in every frame.
    if (!former.FillsSameSpaceAs(collider._shape))
        _index->Move(collider);
    if (collider.IsStatic()) {
        _solver->PlaceStatic(collider);
        // Raised for both places, since one was left and the other filled.
        StaticChanged.Raise(former.Enclosure(), collider.Layer());
        StaticChanged.Raise(collider._shape.Enclosure(), collider.Layer());
    }
}

void PhysicsWorld::Deliver(const Contact& contact)
{
    // The order must match Contact::EKind, whose value is the index: TriggerExit is 2 and picks
    // OnTriggerExit.
    constexpr std::array Callbacks{&IContactListener::OnTriggerEnter, &IContactListener::OnTriggerStay,
        &IContactListener::OnTriggerExit, &IContactListener::OnCollisionEnter};
    const auto callback = Callbacks[static_cast<std::size_t>(contact.kind)];

    const auto tell = [&](const ColliderSpell& self, const ColliderSpell& other) {
        if (!self.Get())
            return;
        const SceneObject& object = self.Get()->Object();
        object.ForEachComponent<IContactListener>([&](IContactListener& listener) {
            // Asked again for each listener, because the one before may have stopped either
            // collider.
            if (self.Get() && other.Get())
                Log::Guard(object.Name(), [&] { (listener.*callback)(*other.Get()); });
        });
    };
    tell(contact.mover, contact.other);
    // A static collider that a body runs into is not told.
    if (contact.kind != Contact::EKind::CollisionEnter)
        tell(contact.other, contact.mover);
}

void RegisterPhysicsTypes(TypeRegistry& types)
{
    types.Add<BoxCollider, CapsuleCollider, PhysicsBody, SphereCollider>();
}

}
