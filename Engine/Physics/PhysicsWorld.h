#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Layers.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class BodySolver;
class ColliderIndex;
class PhysicsBody;
class TriggerTracker;
class TypeRegistry;
struct Contact;

/// Whether a query finds triggers. By default it does.
enum class ETriggerMode { Default, Ignore, Hit };
constexpr auto EnumNames(ETriggerMode)
{
    return std::array{"Default", "Ignore", "Hit"};
}

struct CastHit {
    Collider* collider = nullptr;
    float distance = 0; ///< Travelled along the cast.
};

/// Moves bodies, reports contacts and answers questions about colliders: `Service<PhysicsWorld>()`. The engine never
/// steps it; the game does. Queries see every move made so far, allocate nothing, and may be made from anywhere,
/// contact callbacks included.
class PhysicsWorld {
public:
    static constexpr Vec3 Gravity{0, -9.81f, 0};

    PhysicsWorld();
    ~PhysicsWorld();

    /// Advances the bodies by `delta` seconds, however long that is, and then calls the contact listeners.
    void Step(float delta);

    /// The first collider on a ray. `direction` may have any length, and a zero one hits nothing; `maxDistance` may
    /// be Infinity. Colliders that the ray starts in are passed over.
    std::optional<CastHit> Raycast(
        Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, ETriggerMode triggers = ETriggerMode::Default);
    /// The same for a moving sphere. The colliders on `ignored`, such as the caster's own, are passed over too.
    std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
        ETriggerMode triggers = ETriggerMode::Default, const SceneObject* ignored = nullptr);

    /// Fills `results` with the colliders that touch a sphere, nearest first, and returns how many it wrote. Those
    /// that do not fit are the farthest. The pointers stay readable until the frame ends.
    std::size_t OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> results,
        ETriggerMode triggers = ETriggerMode::Default);
    bool CheckSphere(Vec3 center, float radius, LayerMask mask, ETriggerMode triggers = ETriggerMode::Default);

    /// The shapes of the static colliders that may reach into a box.
    std::vector<Shape> StaticShapes(const Bounds& area, LayerMask mask);
    /// Takes in the moves made since the last query, which raises StaticChanged for them. Queries do so themselves.
    void CatchUp();
    /// A static collider of a layer has come to, or left, a place.
    Event<const Bounds&, int> StaticChanged;

    /// Real seconds spent moving bodies so far, for the benchmark: the free bodies' library step, the crowd's contacts
    /// and the walls, without copying state in and out or delivering contacts.
    double SolverSeconds() const;

private:
    friend class Collider;
    friend class PhysicsBody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Refresh(Collider& collider);
    void Deliver(const Contact& contact);

    std::unique_ptr<ColliderIndex> _index;
    std::unique_ptr<BodySolver> _solver;
    std::unique_ptr<TriggerTracker> _triggers;
    std::vector<Ref<Collider>> _stale;
    std::vector<Contact> _contacts;
    std::vector<std::pair<float, Collider*>> _overlaps;
    std::uint64_t _lastSerial = 0;
};

void RegisterPhysicsTypes(TypeRegistry& types);

}
