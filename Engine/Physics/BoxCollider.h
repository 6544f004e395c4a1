#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A box along its object's axes. Data: `size`.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    Shape ScaledShape(Vec3 scale) const override;

    Vec3 _size{1};
};

}
