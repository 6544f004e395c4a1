/*
 * Tests the Animator by giving it chosen time steps and comparing events, poses, state names and
 * logged errors. The fixture writes two controllers as assets: one scales a plain object, the
 * other blends clips on a model. MakeObject and MakeSurvivor build the animator disabled, so that
 * it moves only when a test steps or enables it.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/BlendWeights.h"
#include "Tests/Engine/Animation/AnimationEventLog.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The animator begins in Walk. A transition without `from` also applies in Attack itself, which
// can thus restart, and the one listed first wins.
constexpr auto ObjectController = R"(
type: AnimatorController
parameters: {Attack: Trigger, IsDead: Bool, Speed: 1}
layers:
  - states:
      Walk:
        speedParameter: Speed
        objectClip: {type: ObjectClip, loop: true, length: 1, events: [[0, left], [0.5, right]]}
      Attack:
        objectClip: {type: ObjectClip, tracks: [{scale: [[0, 2], [1, 1]]}], events: [[0.25, hit], [1, done]]}
      Death: {}
    transitions:
      - {to: Death, when: [IsDead]}
      - {to: Attack, when: [Attack]}
      - {from: [Attack], to: Walk, exitTime: 1}
)";

// Idle has speed 0, which gives a still pose to measure from. Free has no clip, so the second
// layer changes nothing until Carry.
constexpr auto SurvivorController = R"(
type: AnimatorController
parameters: {Moving: Bool, Carry: Bool, X: 0, Y: 0}
layers:
  - states:
      Idle: {clip: Idle, loop: true, speed: 0}
      Strafe:
        loop: true
        blend: [X, Y]
        clips: {BattleIdle: [0, 0], RunForward: [0, 1], RunBack: [0, -1], RunLeft: [-1, 0], RunRight: [1, 0]}
    transitions:
      - {to: Strafe, when: [Moving], fade: 0.2}
  - mask: Chest
    states: {Free: {}, Carry: {clip: Carry}}
    transitions:
      - {to: Carry, when: [Carry], fade: 0}
)";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        WriteAsset("Object.yaml", ObjectController);
        WriteAsset("Survivor.yaml", SurvivorController);
    }

    Animator& Make(const std::string& components)
    {
        SceneObject& object = Create("components: {" + components + "}");
        // Follows the newest object, so a second Make hides the first one's events.
        events = &object.AddComponent<AnimationEventLog>().names;
        return *object.GetComponent<Animator>();
    }
    Animator& MakeObject() { return Make("Animator: {controller: Object, enabled: false}"); }
    Animator& MakeSurvivor()
    {
        return Make("ModelPose: {model: Models/Characters/Survivor}, Animator: {controller: Survivor, enabled: false}");
    }

    static Vec3 PlaceOf(const Animator& animator, std::string_view node)
    {
        ModelPose& pose = *animator.GetComponent<ModelPose>();
        return pose.Matrices()[pose.GetModel().FindNode(node)][3];
    }

    std::vector<std::string>* events = nullptr;
};

TEST_F(AnimatorTest, EventsAreTheSameAtAnyDeltaAcrossExitsAndLoops)
{
    // 13 steps of 0.25 land exactly on the events, while a single step of 3.25 must cross the exit
    // and two loops.
    for (const int steps : {1, 2, 3, 13, 52, 1000}) {
        Animator& animator = MakeObject();
        animator.SetTrigger("Attack");
        for (int i = 0; i < steps; ++i)
            animator.Step(3.25f / static_cast<float>(steps));
        // Attack takes the first second, with hit at 0.25 and done at 1. Walk then runs for 2.25
        // seconds: left at 0, 1 and 2, right at 0.5 and 1.5. The end lies midway between two
        // events, so rounding can't add or lose one.
        EXPECT_THAT(*events, ElementsAre("hit", "done", "left", "right", "left", "right", "left")) << steps;
    }
}

TEST_F(AnimatorTest, ATriggerRestartsItsStateOnceAndAnEarlierTransitionHoldsItOff)
{
    Animator& animator = MakeObject();
    for (int i = 0; i < 2; ++i) {
        animator.SetTrigger("Attack");
        animator.Step(0.25f);
        animator.Step(0.25f);
        // Half a second in, the scale is halfway from 2 to 1. Had the trigger lasted into the
        // second step, Attack would have begun again there and the scale would be 1.75.
        EXPECT_FLOAT_EQ(animator.Object().LocalScale().x, 1.5f);
    }
    EXPECT_THAT(*events, ElementsAre("hit", "hit"));

    animator.SetBool("IsDead", true);
    animator.SetTrigger("Attack");
    for (int i = 0; i < 2; ++i) {
        animator.Step(0.1f);
        EXPECT_EQ(animator.CurrentState(), "Death");
    }
    EXPECT_EQ(animator.Object().LocalScale(), Vec3(1)) << "an interrupted object clip is brought to its end";
}

TEST_F(AnimatorTest, StepsItselfOnlyWhileEnabledAtTheSpeedOfItsParameter)
{
    Animator& animator = MakeObject();
    StepFor(1);
    EXPECT_THAT(*events, ElementsAre());

    animator.SetFloat("Speed", 2);
    animator.SetEnabled(true);
    StepFor(0.6f);
    // 0.6 seconds at speed 2 is 1.2 seconds of the clip, which passes 0, 0.5 and 1.
    EXPECT_THAT(*events, ElementsAre("left", "right", "left"));
}

TEST_F(AnimatorTest, ABlendRaisesEachStepOnceWhileItsLeadingClipChanges)
{
    const auto countSteps = [&](float turnRate) {
        Animator& animator = MakeSurvivor();
        animator.SetBool("Moving", true);
        for (int frame = 0; frame < 300; ++frame) {
            // At 0.7 radians a frame the direction goes round in about nine frames, so the leading
            // clip keeps changing; at 0 it stays forward.
            animator.SetFloat("X", std::sin(static_cast<float>(frame) * turnRate));
            animator.SetFloat("Y", std::cos(static_cast<float>(frame) * turnRate));
            animator.Step(FrameDelta);
        }
        return events->size();
    };
    const std::size_t straight = countSteps(0);
    // Without this, two counts of zero would pass as equal.
    EXPECT_GT(straight, 10u);
    EXPECT_EQ(countSteps(0.7f), straight);
}

TEST_F(AnimatorTest, ADiagonalIsSharedByItsTwoNeighboursAndASlowPaceWithTheMiddle)
{
    const AnimatorState& strafe = MakeSurvivor().Controller().Layers()[0].states[1];
    // The array follows the order of the parameters: Moving, Carry, X, Y. The weights below follow
    // the clips: middle, forward, back, left, right.
    const auto weigh = [&](float x, float y) { return WeighMotions(strafe, std::array{0.0f, 0.0f, x, y}); };
    const auto near = testing::FloatNear(0.001f);
    EXPECT_THAT(weigh(0, 0), testing::Pointwise(near, BlendWeights{1}));
    EXPECT_THAT(weigh(0.7071f, 0.7071f), testing::Pointwise(near, BlendWeights{0, 0.5f, 0, 0, 0.5f}));
    EXPECT_THAT(weigh(-0.25f, 0), testing::Pointwise(near, BlendWeights{0.75f, 0, 0, 0.25f, 0}));
}

TEST_F(AnimatorTest, CrossFadesLeaveTheOldPoseGraduallyAndAMaskSparesTheLegs)
{
    Animator& plain = MakeSurvivor();
    Animator& carrying = MakeSurvivor();
    const Vec3 standing = PlaceOf(plain, "FootL");
    carrying.SetBool("Carry", true);
    for (Animator* animator : {&plain, &carrying}) {
        animator->SetBool("Moving", true);
        animator->SetFloat("Y", 1);
        // One hundredth of the 0.2 second fade, so the foot must hardly have moved; the next step
        // outlasts the fade.
        animator->Step(0.002f);
        EXPECT_LT(Distance(PlaceOf(*animator, "FootL"), standing), 0.02f);
        animator->Step(0.26f);
    }
    EXPECT_GT(Distance(PlaceOf(plain, "FootL"), standing), 0.1f);
    EXPECT_LT(Distance(PlaceOf(plain, "FootL"), PlaceOf(carrying, "FootL")), 0.0001f);
    EXPECT_GT(Distance(PlaceOf(plain, "HandR"), PlaceOf(carrying, "HandR")), 0.05f);
}

TEST_F(AnimatorTest, UnknownParametersAndMissingClipsAreLogged)
{
    Animator& animator = MakeObject();
    animator.SetTrigger("Jump");
    animator.SetBool("Speed", true);
    // This object lacks the ModelPose that MakeSurvivor adds, so the clip is not found.
    Make("Animator: {controller: Survivor}");
    EXPECT_THAT(
        TakeErrors(), ElementsAre(HasSubstr("\"Jump\""), HasSubstr("Bool parameter \"Speed\""), HasSubstr("\"Idle\"")));
}

TEST_F(AnimatorTest, ABadTransitionStopsTheLoadAtItsLine)
{
    // Each row has one flaw. The third compares a Bool with a number; the last has neither a
    // condition nor an exit time.
    const std::pair<std::string, std::string> cases[] = {
        {"{to: B, when: [Go]}", "no state \"B\""},
        {"{to: A, when: [Stop]}", "parameter \"Stop\""},
        {"{to: A, when: [Go > 1]}", "no Float parameter \"Go\""},
        {"{to: A, when: [Go is on]}", "expected"},
        {"{to: A}", "exitTime"},
    };
    int number = 0;
    for (const auto& [transition, message] : cases) {
        const std::string name = fmt::format("Bad{}", ++number);
        // The transitions stand on the fifth line of this text, which the error must name.
        WriteAsset(name + ".yaml",
            "type: AnimatorController\nparameters: {Go: Bool}\nlayers:\n- states: {A: {}}\n  transitions: ["
                + transition + "]");
        EXPECT_THAT([&] { Service<AssetLibrary>().Load<AnimatorController>(name); },
            testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr(name + ".yaml:5"), HasSubstr(message))));
    }
}

}
}
