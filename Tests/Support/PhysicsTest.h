/*
 * Describes walls and units as YAML text and lets the engine build them, a wall straight from its
 * description and a unit through a template asset written just before.
 */
#pragma once

#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// An engine with ready-made walls and units.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float UnitRadius = 0.4f;

    static PhysicsWorld& Physics() { return Service<PhysicsWorld>(); }

    /// Three units high, standing on the ground.
    SceneObject& Wall(Vec2 place, Vec2 size, float yaw = 0)
    {
        // A centre at 1.5 and a height of 3 span 0 to 3. The y of both vectors goes into the
        // world's z.
        return Create(fmt::format("{{layer: Bounds, position: [{}, 1.5, {}], rotation: [0, {}, 0], "
                                  "components: {{BoxCollider: {{size: [{}, 3, {}]}}}}}}",
            place.x, place.y, yaw, size.x, size.y));
    }

    PhysicsBody& Unit(Vec3 position)
    {
        WriteAsset("Templates/TestUnit.yaml",
            fmt::format("{{layer: EnemyUnits, components: {{PhysicsBody: {{}}, "
                        "CapsuleCollider: {{center: [0, 1, 0], radius: {}, height: 2}}}}}}",
                UnitRadius));
        return Template<PhysicsBody>::Load("Templates/TestUnit").Instantiate(position);
    }
};

}
