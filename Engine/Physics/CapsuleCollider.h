#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A capsule along its object's y axis. Data: `radius`, `height`.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    void SetRadius(float radius);

private:
    Shape ScaledShape(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2; ///< From tip to tip.
};

}
