#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A sphere that grows with the largest of its object's scales. Data: `radius`.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    Shape ScaledShape(Vec3 scale) const override;

    float _radius = 0.5f;
};

}
