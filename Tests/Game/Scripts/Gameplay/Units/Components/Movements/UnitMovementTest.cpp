/*
 * Checks how units move: first a plain one with speed factors and a push, then pathfinders among
 * walls. The pathfinder tests place their wall before they create the navigation surface and the
 * unit. They then judge by how near the unit ever came to its goal.
 */
#include "Game/Scripts/Gameplay/Units/Components/Movements/IPushable.h"
#include "Tests/Support/CombatTest.h"

namespace Tests {

class UnitMovementTest : public CombatTest {
protected:
    Unit& AddPathfinder()
    {
        Create("components: {NavigationSurface: {bounds: {center: [0, 0, 0], extents: [15, 1, 15]}, obstacles: "
               "[Bounds]}}");
        return AddTarget({}, 100, "PathfindingMovement");
    }

    /// Gives the destination anew at every step, as a chaser does, and returns how near the unit came.
    float Chase(Unit& unit, Vec3 destination, float seconds)
    {
        float nearest = Infinity;
        for (float time = 0; time < seconds; time += FrameDelta) {
            unit.Movement().SetDestination(destination);
            Pass();
            nearest = std::min(nearest, Distance(unit.Position(), destination));
        }
        return nearest;
    }
};

TEST_F(UnitMovementTest, SpeedFactorsMultiplyAndAPushFadesInAQuarterOfASecond)
{
    Unit& unit = AddTarget({});
    UnitMovement& movement = unit.Movement();
    movement.AddSpeedMultiplier("Mud", 3);
    movement.AddSpeedMultiplier("Mud", 0.5f);
    movement.AddSpeedMultiplier("Boots", 1.2f);
    movement.SetDestination(Vec3(0, 0, 1000));
    unit.GetComponent<IPushable>()->Push({10, 0, 0});

    Pass();
    // The second "Mud" value replaces the first, so the factors give 0.5 * 1.2 = 0.6, and a base
    // speed of 2 becomes 1.2.
    EXPECT_NEAR(movement.Velocity().z, 1.2f, 0.001f);
    EXPECT_NEAR(movement.Velocity().x, 8.63f, 0.02f);
    PlayFor(14 * FrameDelta);
    EXPECT_GT(movement.Velocity().x, 1);
    // A push that keeps 0.863 of its speed at each step is at about 1.10 after fifteen steps and
    // 0.95 after sixteen, so the limit of 1 falls exactly here.
    Pass();
    EXPECT_LT(movement.Velocity().x, 1);
}

TEST_F(UnitMovementTest, APathfinderTakesASecondToGetUpToSpeedAndWalksRoundAWall)
{
    AddWall({0, 0, 4}, {8, 1});
    Unit& unit = AddPathfinder();
    unit.Movement().SetDestination(Vec3(0, 0, 8));

    PlayFor(0.5f);
    EXPECT_NEAR(Length(unit.Movement().Velocity()), 1, 0.01f);
    EXPECT_LT(Chase(unit, {0, 0, 8}, 10), 0.5f);
}

TEST_F(UnitMovementTest, APathfinderStillTurnsTowardsAPlaceThatItCannotReach)
{
    // The wall is wider than the surface, so there is no way round and the goal stays out of
    // reach.
    AddWall({0, 0, -6}, {40, 1});
    EXPECT_LT(Chase(AddPathfinder(), {0, 0, -8}, 6), 3.5f);
}

TEST_F(UnitMovementTest, APathfinderStillTurnsTowardsAPlaceInsideAnObstacle)
{
    AddWall({0, 0, -8}, {5, 5});
    EXPECT_LT(Chase(AddPathfinder(), {0, 0, -7}, 6), 3);
}

}
