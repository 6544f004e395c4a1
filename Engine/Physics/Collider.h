#pragma once

#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Component.h"

#include <cstdint>

struct btDbvtNode;

namespace Engine {

/// A volume on its object's layer that queries find while it is running. It follows the object's position, rotation
/// and scale. A trigger blocks nothing and reports the solid colliders that touch it (see IContactListener). A solid
/// collider with no PhysicsBody on or above its object is static: it blocks bodies, and may still be moved.
///
/// Data: `center` and `trigger`, beside the size fields of each kind.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _trigger; }
    bool IsStatic() const { return _static; }
    /// The object's layer when the collider was last enabled.
    int Layer() const { return _layer; }
    /// Rises each time any collider is enabled, and is 0 while this one is not running. It breaks every tie in order.
    std::uint64_t Serial() const { return _serial; }

    /// Where it is now, whether it is running or not.
    Shape WorldShape() const;

protected:
    /// To be called when a size has changed.
    void MarkStale();

private:
    friend class BodySolver;
    friend class WallGuard;
    friend class ColliderIndex;
    friend class PhysicsWorld;
    friend class TriggerTracker;

    /// The core and radius for a world scale, which is never negative.
    virtual Shape ScaledShape(Vec3 scale) const = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 _center;
    bool _trigger = false;

    // The physics world's record of a running collider.
    bool _static = false;
    bool _stale = false;
    int _layer = 0;
    std::uint64_t _serial = 0;
    Shape _shape;
    btDbvtNode* _leaf = nullptr;
    std::optional<Vec3> _sweepStart; ///< Where a trigger's centre was when its contacts were last found.
};

}
