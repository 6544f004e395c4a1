/*
 * Checks which part of the map a point is assigned to, and which places can be walked to as areas
 * rise and their locks go up and down. Reachability is asked of the navigation itself, from a
 * fixed spot beside the car, so each change to the map has to show in real paths.
 */
#include "Engine/Navigation/Navigation.h"
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Gameplay/Maps/MapPartLock.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/InteractionZone.h"
#include "Tests/Support/LevelTest.h"

#include <set>

namespace Tests {

class MapTest : public LevelTest {
protected:
    /// Whether one can walk from beside the car to within `reach` of a point.
    static bool CanReach(Vec3 point, float reach = 0.3f)
    {
        NavigationPath path;
        Service<Navigation>().FindPath({0, 0, -5}, point, path);
        // A path may stop short of a blocked goal, so having corners is not enough: the last one
        // must lie near the point, with its height taken out.
        return !path.corners.empty() && Distance(path.corners.back(), Flatten(point)) <= reach;
    }

    static bool CanEnter(const std::string& area)
    {
        return CanReach(InLevel("Anchors/" + area + "Filler1").Position());
    }
};

TEST_F(MapTest, APointBelongsToThePartThatHoldsItOrElseTheNearestAndTiesGoToTheEarlier)
{
    const Map& map = Resolve<Map>();
    // The part borders show in the pair at z = 17 and 17.1: the first is a tie and goes to part 0,
    // the second is nearer to part 1. The point at x = 500 lies outside them all and falls to the
    // nearest, part 3.
    const std::pair<Vec3, int> cases[] = {{{0, 0, 0}, 0}, {{-21, 0, 34}, 2}, {{500, 0, 40}, 3}, {{0, 0, 17}, 0},
        {{0, 0, 17.1f}, 1}, {{19, 0, 34}, 1}, {{-26, 0, 0}, 4}};
    for (const auto& [point, part] : cases)
        EXPECT_EQ(map.GetPartThatContainPoint(point), part) << point.x << ", " << point.z;

    const Map& empty = *Create("components: {Map: {}}").GetComponent<Map>();
    EXPECT_THROW(empty.GetPartThatContainPoint({}), std::runtime_error);
    EXPECT_THROW(empty.GetRandomActivePart(), std::out_of_range);
}

TEST_F(MapTest, TheRandomPartIsAnyOfTheOpenOnes)
{
    OpenArea("Lab");
    std::set<std::string> drawn;
    // With two open parts and even odds, the chance that 100 draws miss one of them is negligible.
    // The set is sorted, hence the alphabetical order expected below.
    for (int i = 0; i < 100; ++i)
        drawn.insert(Resolve<Map>().GetRandomActivePart().Object().Name());
    EXPECT_THAT(drawn, testing::ElementsAre("Clearing", "Lab"));
}

TEST_F(MapTest, AnAreaIsShutUntilItHasRisenAndAgainWhileItsLockIsUp)
{
    for (const std::string area : {"Junkyard", "Lab", "Graveyard"}) {
        SCOPED_TRACE(area);
        MapPart& part = InLevel<MapPart>("Map/" + area);
        EXPECT_FALSE(part.IsActive());
        EXPECT_FALSE(CanEnter(area));

        Task<> flow = part.ActivatePartWithAnimation();
        ASSERT_TRUE(StepUntil([&] { return flow.IsDone(); }));
        EXPECT_EQ(part.Body().Position(), Vec3());
        EXPECT_TRUE(CanEnter(area));

        MapPartLock& lock = InLevel<MapPartLock>("Locks/" + area);
        // Two rounds show that a lock can be used again after it was hidden.
        for (int use = 0; use < 2; ++use) {
            flow = lock.Show();
            // The way is shut as soon as the lock begins to rise, before its animation ends.
            EXPECT_FALSE(CanEnter(area));
            ASSERT_TRUE(StepUntil([&] { return flow.IsDone(); }));
            flow = lock.Hide();
            // The lock stays active while it sinks; only the finished flow switches it off.
            EXPECT_TRUE(lock.Object().IsActive());
            ASSERT_TRUE(StepUntil([&] { return flow.IsDone(); }));
            EXPECT_FALSE(lock.Object().IsActive());
            EXPECT_TRUE(CanEnter(area));
        }
    }
}

TEST_F(MapTest, OpenedAtOnceEveryAnchorPickupAndPropCanBeWalkedTo)
{
    for (const char* area : {"Junkyard", "Graveyard", "Lab"})
        InLevel<MapPart>(std::string("Map/") + area).ActivatePartInstant();
    // The boss's place is cut off even with the areas open, until the log barrier is removed.
    EXPECT_FALSE(CanReach(InLevel("Anchors/BossSpawn").Position()));
    InLevel("LogBarrier").SetActive(false);

    for (const SceneObject* anchor : InLevel("Anchors").Children())
        EXPECT_TRUE(CanReach(anchor->Position(), anchor->Name() == "RepairCar" ? 2.5f : 0.3f)) << anchor->Name();
    for (const InteractionZone* zone : InLevel("Map").GetComponentsInChildren<InteractionZone>()) {
        EXPECT_TRUE(CanReach(zone->Position())) << zone->Object().Name();
        EXPECT_EQ(zone->Position().y, 0);
    }
    // Props are solid, so the path can only end beside them, hence the wider reach.
    for (const BreakableItem* prop : InLevel("Map").GetComponentsInChildren<BreakableItem>())
        EXPECT_TRUE(CanReach(prop->Position(), 2.2f)) << prop->Object().Name();
}

}
