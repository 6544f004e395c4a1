/*
 * Provides a small scene for combat tests, without the shipped level. The installer binds the
 * clock, the unit controller and a camera; the fixture registers it, writes a scene that names it
 * and launches that. Afterwards time moves in passes, which the play methods repeat, and tests
 * fill the field with targets and walls.
 */
#pragma once

#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

/// Binds the little that units and projectiles need beside the project's services.
class CombatInstaller final : public Installer {
public:
    void InstallBindings(ContainerBuilder& builder) override
    {
        builder.Singleton<GameTimer, GameTimer, IGameTimeProvider>();
        builder.Singleton<UnitsLifetimeController>();
        builder.SingletonFrom([](Container&) -> CameraFollowWithOffset& {
            auto& camera =
                Template<CameraFollowWithOffset>::Load("Templates/Gameplay/CameraFollowWithOffset").Instantiate();
            // Runs before the camera is handed to whoever resolves it.
            camera.Initialize();
            return camera;
        });
    }
};

/// An empty field whose world the test advances as the game loop would.
class CombatTest : public GameTest {
protected:
    void SetUp() override
    {
        // The order matters: the base starts the runtime that holds the type registry, and the
        // installer must be registered before the scene that names it is loaded.
        GameTest::SetUp();
        Register<CombatInstaller>();
        WriteAsset("Scenes/Field.yaml", FieldScene());
        Launch("Field");
        Step();
    }

    // An override must still bring a GameTimer, which `Now` and `Pass` resolve.
    virtual std::string FieldScene() const { return "components: {CombatInstaller: {}}"; }

    static float Now() { return Resolve<GameTimer>().TimeSinceStart(); }

    // The engine frame comes first, then the clock, physics and units, all by the same `delta`.
    void Pass()
    {
        Step(1, delta);
        Resolve<GameTimer>().Tick(delta);
        Service<PhysicsWorld>().Step(delta);
        Units().UpdateUnits(delta);
    }

    void PlayFor(float seconds)
    {
        // Rounding keeps a float error from losing a pass: 0.5 seconds at 1/60 gives 30, even if
        // the division lands just below.
        for (long passes = std::lround(seconds / delta); passes > 0; --passes)
            Pass();
    }

    /// False if the condition still does not hold after `seconds`.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 20)
    {
        // The condition is tested before the clock, so it still counts if it comes true on the
        // last pass, and zero seconds gives one test without a pass.
        for (const float end = Now() + seconds; !condition(); Pass()) {
            if (Now() >= end)
                return false;
        }
        return true;
    }

    /// A registered unit of a zombie's size that does nothing by itself.
    Unit& AddTarget(Vec3 position, float health = 100, std::string_view movement = "LinearPhysicsBodyUnitMovement")
    {
        // Doubled braces are literal ones for the formatter. `movement` fills in a component's
        // name, so it must name one that accepts the fields given there.
        SceneObject& object = Create(fmt::format(R"(
layer: EnemyUnits
position: [{}, {}, {}]
components:
  CapsuleCollider: {{center: [0, 0.9, 0], radius: 0.4, height: 1.8}}
  PhysicsBody: {{}}
  InanimateUnit: {{health: ., movement: .}}
  UnitHealth: {{maxHealth: {}}}
  UnitStatusEffects: {{}}
  {}: {{physicsBody: ., movementSpeed: 2}}
)",
            position.x, position.y, position.z, health, movement));
        Unit& unit = *object.GetComponent<Unit>();
        Units().AddUnit(unit);
        return unit;
    }

    // `size` is the extent along x and z. A height of 3 centred at 1.5 makes the wall span 0 to 3,
    // whatever `position.y` says.
    SceneObject& AddWall(Vec3 position, Vec2 size)
    {
        return Create(fmt::format(
            "{{layer: Bounds, position: [{}, 1.5, {}], components: {{BoxCollider: {{size: [{}, 3, {}]}}}}}}",
            position.x, position.z, size.x, size.y));
    }

    float delta = FrameDelta; ///< Of a pass.
};

}
