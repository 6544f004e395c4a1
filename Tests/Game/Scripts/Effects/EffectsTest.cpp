/*
 * Tries the game's small effect and timing helpers one at a time. The fixture only opens the
 * scene; each test builds what it needs from inline text, a template or an empty object, then
 * drives it by stepping frames, ticking the game timer or raising events by hand.
 */
#include "Engine/Rendering/LineRenderer.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Effects/AnimationEvents.h"
#include "Game/Scripts/Effects/DamageNumbers.h"
#include "Game/Scripts/Effects/PlayerAttackRangeDisplay.h"
#include "Game/Scripts/Utils/Extensions/CancelTokenExtensions.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"
#include "Tests/Support/ProjectTest.h"

#include <set>

namespace Tests {

class EffectsTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Open();
    }
};

TEST_F(EffectsTest, TimedCallbacksAndSelfDestructionFollowGameTimeOnly)
{
    // The object destroys itself during the test. A Ref can be asked whether it is still there,
    // where a plain reference would dangle.
    const Ref<SceneObject> object = Create(R"(
components:
  KillSelf: {delay: 1.75}
  LifetimeCallbacks:
    callbacks:
      - {time: 0, callback: [{target: Light, action: Activate}]}
      - {time: 1, callback: [{target: Light, action: Deactivate}]}
children:
  Light: {active: false})");
    const SceneObject& light = *object->Find("Light");
    // Longer than every time set above, yet not even the callback at time 0 may run, because the
    // game timer has not ticked.
    StepFor(3);
    EXPECT_FALSE(light.IsActive());

    // The ticks add up to 0.5, 1.0 and 1.5. The light is still on at 1.0, the very time of its
    // second callback, and off at 1.5. The fourth tick reaches 2.0, past the delay of 1.75, and
    // the object goes.
    for (const bool lit : {true, true, false}) {
        Resolve<GameTimer>().Tick(0.5f);
        Step();
        ASSERT_TRUE(object);
        EXPECT_EQ(light.IsActive(), lit);
    }
    Resolve<GameTimer>().Tick(0.5f);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(EffectsTest, DamageNumbersFlyApartAndReturnToTheirPool)
{
    auto& camera = Template<CameraFollowWithOffset>::Load("Templates/Gameplay/CameraFollowWithOffset").Instantiate();
    camera.Initialize();
    SceneObject& parent = SceneObject::Create("Numbers");
    DamageNumbers numbers({&parent, Template<Text>::Load("Templates/Ui/DamageNumber")}, camera);

    // The second round must find two children again; numbers that were not reused would make four.
    for (int round = 0; round < 2; ++round) {
        numbers.Show({}, "12", DamageNumbers::DefaultColor);
        numbers.Show({}, "12", DamageNumbers::DefaultColor);
        Step(3, 0.1f);
        ASSERT_EQ(parent.Children().size(), 2u);
        const SceneObject& first = *parent.Children()[0];
        EXPECT_NE(first.Position(), parent.Children()[1]->Position());
        EXPECT_GT(first.GetComponent<Text>()->Color().a, 0.5f);
        StepFor(0.6f);
        EXPECT_FALSE(first.IsActive());
    }

    // The parent dies while this number is still in flight, and the following second must pass
    // without touching what was destroyed.
    numbers.Show({}, "lost", DamageNumbers::DefaultColor);
    parent.Destroy();
    StepFor(1);
}

TEST_F(EffectsTest, DamageNumbersRestWithinHalfAUnitOfTheirHit)
{
    auto& camera = Template<CameraFollowWithOffset>::Load("Templates/Gameplay/CameraFollowWithOffset").Instantiate();
    camera.Initialize();
    SceneObject& parent = SceneObject::Create("Numbers");
    DamageNumbers numbers({&parent, Template<Text>::Load("Templates/Ui/DamageNumber")}, camera);
    const Vec3 hit{4, 1, -2};
    // A crowd's worth of hits on one point, looked at while every number holds still.
    for (int shot = 0; shot < 40; ++shot)
        numbers.Show(hit, "15", DamageNumbers::DefaultColor);
    StepFor(0.25f);

    // All forty still being there means none was reused early, so every hit's number gets
    // measured.
    ASSERT_EQ(parent.Children().size(), 40u);
    for (const SceneObject* number : parent.Children()) {
        const Vec3 offset = number->Position() - hit;
        EXPECT_LE(std::abs(offset.x), 0.5f);
        EXPECT_LE(std::abs(offset.y), 0.5f);
        // The spread is sideways and up or down only; depth stays exactly that of the hit.
        EXPECT_EQ(offset.z, 0);
    }
    parent.Destroy();
}

TEST_F(EffectsTest, TheRangeRingGrowsDimsAndGoes)
{
    auto& ring = Template<PlayerAttackRangeDisplay>::Load("Templates/Gameplay/PlayerAttackRangeDisplay").Instantiate();
    const auto alphaAfter = [&](bool nearby, bool attacking) {
        // The state is repeated for 90 frames so that the fade can settle before the alpha is
        // read.
        for (int frame = 0; frame < 90; ++frame) {
            ring.UpdateState(nearby, attacking);
            Step();
        }
        return ring.GetComponent<LineRenderer>()->StartColor().a;
    };
    EXPECT_TRUE(ring.IsHidden());
    const float full = alphaAfter(true, true);
    EXPECT_TRUE(ring.IsShown());
    // Taken as a ratio, so the template's own alpha may change without breaking the test.
    EXPECT_NEAR(alphaAfter(true, false) / full, 0.35f, 0.01f);
    alphaAfter(false, false);
    EXPECT_TRUE(ring.IsHidden());
}

TEST_F(EffectsTest, OneTimeCallbacksRunOnceInOrder)
{
    auto& events = SceneObject::Create("Model").AddComponent<AnimationEvents>();
    std::string calls;
    events.AddOneTimeCallback("hit", [&] {
        calls += "a";
        // Added while "hit" is being raised, so it has to wait for the next "hit" instead of
        // joining the current round.
        events.AddOneTimeCallback("hit", [&] { calls += "c"; });
    });
    events.AddOneTimeCallback("hit", [&] { calls += "b"; });
    // The temporary Owner is gone by the end of this statement, so its callback must never run.
    events.AddOneTimeCallback("hit", Owner(), [&] { calls += "dead"; });
    for (const char* name : {"step", "hit", "hit", "hit"}) {
        RaiseAnimationEvent(events.Object(), name);
        calls += ".";
    }
    // "step" adds only a dot, the first "hit" adds "ab.", the second "c." and the third a dot, as
    // nothing is left to run.
    EXPECT_EQ(calls, ".ab.c..");
}

TEST_F(EffectsTest, AWheelRollsOnlyAlongItsAxis)
{
    SceneObject& cart = Create("children: {Wheel: {components: {RotateWheelBasedOnDistanceTraveled: {wheelRadius: 2, "
                               "forwardVectorSource: ..}}}}");
    Step();
    // With radius 2 the circumference is 4 * Pi, so moving back by Pi is a quarter turn, -90
    // degrees. The 5 units sideways must add nothing.
    cart.SetPosition({5, 0, -Pi});
    Step();
    EXPECT_LT(Angle(cart.Find("Wheel")->Rotation(), AngleAxis(-90, Axis::Right)), 0.2f);
}

TEST_F(EffectsTest, ASphereQueryIsCappedHonoursTriggersAndMayNest)
{
    for (int i = 0; i < 25; ++i)
        Create("components: {SphereCollider: {radius: 0.5, trigger: true}, AnimationEvents: {}}");
    auto& query = Resolve<IPhysicsQuery>();
    const auto count = [&](bool hitTriggers) {
        std::set<AnimationEvents*> found;
        const auto visit = [&](AnimationEvents& events) {
            found.insert(&events);
            // Queries the same spot while the outer query is still handing out its hits. If the
            // two shared one result buffer, the outer results would be spoilt.
            query.OverlapAndPerformAction<Collider>({}, 1, LayerMask::All(), [](Collider&) { }, true);
        };
        query.OverlapAndPerformAction<AnimationEvents>({}, 1, LayerMask::All(), visit, hitTriggers);
        return found.size();
    };
    // Of the 25 spheres at the origin only 20 are reported, and the set makes sure they are 20
    // different ones.
    EXPECT_EQ(count(true), 20u);
    // The spheres are all triggers, so leaving triggers out leaves nothing.
    EXPECT_EQ(count(false), 0u);
    EXPECT_FALSE(query.CheckSphere({}, 1, LayerMask::All(), false));
}

TEST_F(EffectsTest, ADisableTokenLastsOneActiveSpan)
{
    SceneObject& window = SceneObject::Create("Window");
    const CancellationToken first = CancelTokenExtensions::GetCancellationTokenOnDisable(window);
    window.SetActive(false);
    window.SetActive(true);
    // Asked for after the window is active again, so it must be a fresh token and not the one
    // already cancelled.
    const CancellationToken second = CancelTokenExtensions::GetCancellationTokenOnDisable(window);
    EXPECT_TRUE(first.IsCancelled());
    EXPECT_FALSE(second.IsCancelled());
    // Destroying an active window ends its active span as well.
    window.Destroy();
    EXPECT_TRUE(second.IsCancelled());
}

}
