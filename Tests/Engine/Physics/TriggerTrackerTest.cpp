/*
 * Moves triggers and units by hand, steps physics and compares the callbacks that both sides got
 * with an expected list. A probe stores a callback as text such as "enter unit", and Take hands
 * the log over and leaves it empty. The fixture builds the objects, and its Move changes a
 * position and then runs one physics step. Since a probe logs in call order, the lists also pin
 * down the order of hits.
 */
#include "Engine/Math/Random.h"
#include "Engine/Physics/IContactListener.h"
#include "Tests/Support/PhysicsTest.h"

namespace Tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactProbe final : public Component, public IContactListener {
public:
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    // Runs after the contact is logged. The empty default lets the handler call it without a test
    // for null.
    std::function<void(Collider&)> onEnter = [](Collider&) { };

private:
    void OnTriggerEnter(Collider& other) override
    {
        Hear("enter ", other);
        onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Hear("stay ", other); }
    void OnTriggerExit(Collider& other) override { Hear("exit ", other); }
    void OnCollisionEnter(Collider& other) override { Hear("bump ", other); }
    void Hear(const std::string& what, const Collider& other) { _heard.push_back(what + other.Object().Name()); }

    std::vector<std::string> _heard;
};

class ContactTest : public PhysicsTest {
protected:
    // The shape text leaves its brace open, so that the trigger flag can be appended before it is
    // closed.
    ContactProbe& Trigger(Vec3 position, const std::string& shape = "SphereCollider: {radius: 0.1")
    {
        SceneObject& object = Create("{layer: PlayerAttacks, components: {" + shape + ", trigger: true}}}");
        object.SetName("shot");
        object.SetPosition(position + Axis::Up);
        // The probe is added after this step and so hears nothing of it.
        Step();
        return object.AddComponent<ContactProbe>();
    }

    ContactProbe& Target(const std::string& name, Vec3 position)
    {
        SceneObject& object = Unit(position).Object();
        object.SetName(name);
        return object.AddComponent<ContactProbe>();
    }

    static void Move(Component& component, Vec3 by, float delta = FrameDelta)
    {
        component.Object().SetPosition(component.Position() + by);
        Physics().Step(delta);
    }
};

// A shot covers 6 x 1.5 = 9 units from a start between z 0 and 1.5, so it ends beyond the unit at
// z 6. It can stand before the unit after one step and behind it after the next without touching
// it at either end.
TEST_F(ContactTest, AFastTriggerOfAnyShapeHitsExactlyWhatLiesOnItsWay)
{
    Target("unit", {0, 0, 6});
    RandomGenerator random(3);
    for (const char* shape :
        {"SphereCollider: {radius: 0.1", "CapsuleCollider: {radius: 0.1, height: 0.5", "BoxCollider: {size: 0.2"}) {
        for (int shot = 0; shot < 60; ++shot) {
            const float side = -0.59f + 0.02f * shot;
            ContactProbe& trigger = Trigger({side, 0, random.Range(0, 1.5f)}, shape);
            for (int frame = 0; frame < 6; ++frame)
                Move(trigger, {0, 0, 30.0f / 20}, 1.0f / 20);
            // The three shapes reach equally far to the side: a radius of 0.1, or half the box's
            // 0.2.
            const bool onTheWay = std::abs(side) < UnitRadius + 0.1f;
            EXPECT_EQ(std::ranges::count(trigger.Take(), "enter unit"), onTheWay ? 1 : 0) << shape << " at " << side;
            trigger.Object().Destroy();
        }
    }
}

TEST_F(ContactTest, BothSidesHearEnterStayAndExitEvenWhenDisabled)
{
    ContactProbe& unit = Target("unit", {});
    ContactProbe& trigger = Trigger({});
    trigger.SetEnabled(false);
    for (const float z : {0.0f, 0.1f, 1.0f, 0.0f})
        Move(trigger, {0, 0, z});
    // The moves put the trigger at z 0, 0.1, 1.1 and 1.1 again: enter, stay, exit, then nothing.
    EXPECT_THAT(trigger.Take(), ElementsAre("enter unit", "stay unit", "exit unit"));
    EXPECT_THAT(unit.Take(), ElementsAre("enter shot", "stay shot", "exit shot"));
}

TEST_F(ContactTest, ANewLifeEntersAfreshAndAUnitThatWalksOffExits)
{
    ContactProbe& unit = Target("unit", {});
    ContactProbe& trigger = Trigger({});
    Move(unit, {});
    // Going and returning between two steps forgets the old contact without an exit, so the next
    // step reports a second enter.
    unit.Object().SetActive(false);
    unit.Object().SetActive(true);
    Move(unit, {});
    Move(unit, {3, 0, 0});
    EXPECT_THAT(trigger.Take(), ElementsAre("enter unit", "enter unit", "exit unit"));
}

TEST_F(ContactTest, PlacingOrTeleportingATriggerMeetsNothingOnTheWay)
{
    Target("unit", {0, 0, 1});
    ContactProbe& trigger = Trigger({0, 0, 2});
    Move(trigger, {});
    // A jump of 30 in one frame is not swept, though the straight way from z 2 to -28 leads
    // through the unit at z 1.
    Move(trigger, {0, 0, -30});
    EXPECT_THAT(trigger.Take(), IsEmpty());
}

TEST_F(ContactTest, HitsComeNearestFirstAndEndWithWhoeverIsDestroyed)
{
    ContactProbe& fourth = Target("fourth", {0, 0, 3.9f});
    Target("third", {0, 0, 3});
    ContactProbe& second = Target("second", {0, 0, 2});
    Target("first", {0, 0, 1});
    ContactProbe& trigger = Trigger({});
    trigger.onEnter = [&](Collider& other) {
        if (other.Object().Name() == "third") {
            trigger.Object().Destroy();
            return;
        }
        // Changes the scene in the middle of the hits: the second lies on the way but is inactive
        // by its turn, so it is not reported.
        second.Object().SetActive(false);
        other.Object().Destroy();
        Unit({20, 0, 0});
    };
    Move(trigger, {0, 0, 3.9f});
    // The third is logged before onEnter destroys the trigger, and that ends the hits before the
    // fourth, which the move also reaches.
    EXPECT_THAT(trigger.Take(), ElementsAre("enter first", "enter third"));
    EXPECT_THAT(fourth.Take(), IsEmpty());
    Step();
    Physics().Step(FrameDelta);
}

TEST_F(ContactTest, AUnitHearsOnceOfEachTimeItMeetsAWall)
{
    Wall({0, 2}, {20, 1}).SetName("wall");
    ContactProbe& unit = Target("unit", {});
    for (const float speed : {5, -5, 40}) {
        for (int frame = 0; frame < 30; ++frame) {
            // Set before each step to keep the unit pressing on the wall. Frames spent in contact
            // add no bump; backing off at -5 is what makes the second one possible.
            unit.GetComponent<PhysicsBody>()->SetVelocity({2, 0, speed});
            Physics().Step(FrameDelta);
        }
    }
    EXPECT_THAT(unit.Take(), ElementsAre("bump wall", "bump wall"));
    EXPECT_NEAR(unit.Position().x, 3, 0.1f) << "it slides along the wall";
}

}
}
