/*
 * Checks which flows, tweens, timers and event handlers still run once their object, scene or
 * token is gone, and in what order the remaining callbacks come. Test components and flows append
 * words to a shared trace, which the tests compare after stepping frames by hand. The trace, the
 * event and the counter of unwound flows are globals, so the fixture empties the trace and the
 * counter before each test.
 */
#include "Engine/Async/Scheduler.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> trace;
Event<> ping;

/// Parks a flow at every kind of wait, and starts everything else that could call it later.
class Busy final : public Component {
public:
    Task<> WaitLong()
    {
        co_await Delay(1);
        trace.push_back(Object().Name());
    }

    // Code after Destroy still runs up to the next wait, and the object's name can still be read
    // there; the flow must not come back from the second wait.
    Task<> DestroySelfAndWait()
    {
        co_await NextFrame();
        Object().Destroy();
        trace.push_back("read " + Object().Name());
        co_await NextFrame();
        trace.push_back("resumed");
    }

    // Starts seven endless flows, then a delayed call and an event subscription that are not flows
    // of Repeat. The test that counts unwound flows expects exactly these seven, so a Repeat added
    // here changes its number.
    void BeBusy()
    {
        Repeat([] { return NextFrame(); }).Detach();
        Repeat([] { return EndOfFrame(); }).Detach();
        Repeat([] { return Delay(0.05f); }).Detach();
        Repeat([] { return UnscaledDelay(0.05f); }).Detach();
        // The predicate notes each poll and is never true, so this flow stays inside its first
        // wait.
        Repeat([this] { return WaitUntil([this] { return Note(), false; }); }).Detach();
        Repeat([this] { return WhenAll(WaitLong(), WaitLong()); }).Detach();
        Repeat([this] { return Tween(0.0f, 1.0f, 0.05f).Play(*this, [this](float) { Note(); }); }).Detach();
        CallAfter(*this, 0.5f, [this] { Note(); });
        ping.Subscribe(*this, &Busy::Note);
    }

    static inline int undone = 0;

private:
    void Note() { trace.push_back(Object().Name()); }

    // The maker is taken by value, so it lives in the coroutine's frame for as long as the loop
    // does.
    template <class MakeWait>
    Task<> Repeat(MakeWait makeWait)
    {
        // Runs when the flow's frame is unwound, as the loop has no other end. It counts only if
        // the object still has a readable name, which shows that flows are undone before their
        // object is gone.
        const ScopeExit undo([this] { undone += !Object().Name().empty(); });
        for (;;) {
            co_await makeWait();
            Note();
        }
    }
};

class Tracer final : public Component {
    void Note(const char* what) { trace.push_back(Object().Name() + " " + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Records how a wait ended. Only Cancelled is caught; another exception passes on to the root of
// the flow, which the test of logged failures relies on.
template <class MakeWait>
Task<> NoteAfter(std::string label, MakeWait makeWait)
{
    try {
        co_await makeWait();
        trace.push_back(label);
    } catch (const Cancelled&) {
        trace.push_back(label + " cancelled");
    }
}

class LifetimeTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Register<Busy, Tracer>();
        trace.clear();
        Busy::undone = 0;
    }

    // Empties the trace as it hands it over, so the next check sees only what came later.
    static std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
    static Busy& MakeBusy() { return SceneObject::Create("busy").AddComponent<Busy>(); }
};

// The reloaded scene holds a new Busy, but nobody calls its BeBusy, so an entry in the trace could
// only come from the old one.
TEST_F(LifetimeTest, NothingOfAnOldSceneRunsAgainButPersistentObjectsStay)
{
    WriteAsset("Scenes/Test.yaml", "components: {Busy: }");
    Scene& scene = Service<Scene>();
    scene.Load("Test");
    Step();
    const Ref<Busy> busy = scene.Find<Busy>();
    busy->BeBusy();
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->MakePersistent();
    Step(10);
    EXPECT_THAT(TakeTrace(), testing::Not(IsEmpty()));

    scene.Load(scene.Name());
    // Two seconds outlast the longest wait that was pending, the Delay of 1 in WaitLong.
    StepFor(2);
    ping.Raise();
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(Busy::undone, 7);
    EXPECT_EQ(Service<Scheduler>().FlowCount(), 0u);
    EXPECT_FALSE(busy);
    EXPECT_TRUE(kept);
    // One is the persistent object, the other the Busy of the reloaded scene.
    EXPECT_EQ(scene.ObjectCount(), 2u);
}

TEST_F(LifetimeTest, AnObjectMayDestroyItselfFromItsOwnFlowTweenOrHandler)
{
    MakeBusy().DestroySelfAndWait().Detach();
    Busy& tweened = MakeBusy();
    Tween(0.0f, 1.0f, 1).Delay(0.01f).Play(tweened, [&](float) { tweened.Object().Destroy(); });
    Busy& subscriber = MakeBusy();
    ping.Subscribe(subscriber, [&] { subscriber.Object().Destroy(); });
    // Subscribed after the handler that destroys its owner, so within the same Raise it must
    // already be skipped.
    ping.Subscribe(subscriber, [] { trace.push_back("called after death"); });

    ping.Raise();
    Step(5);
    EXPECT_THAT(trace, ElementsAre("read busy"));
    EXPECT_EQ(Service<Scene>().ObjectCount(), 0u);
}

// The awaited flow belongs to the destroyed object and the awaiting one to the living owner. The
// caller is therefore told by a Cancelled instead of waiting for ever, and WaitLong adds no name
// to the trace.
TEST_F(LifetimeTest, AwaitingAMethodOfAnObjectThatDiesEndsAsCancelled)
{
    Busy& busy = MakeBusy();
    RunFor(owner, NoteAfter("caller", [&] { return busy.WaitLong(); }));
    busy.Object().Destroy();
    StepFor(2);
    EXPECT_THAT(trace, ElementsAre("caller cancelled"));
}

TEST_F(LifetimeTest, ARefIsFalseAtOnceReadableForTheFrameAndNeverSeesANewcomer)
{
    const Ref<SceneObject> old = SceneObject::Create("old");
    old->Destroy();
    EXPECT_FALSE(old);
    EXPECT_EQ(old->Name(), "old");
    Step();
    SceneObject::Create("newcomer");
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Name(), std::logic_error);
}

TEST_F(LifetimeTest, CallbacksFollowActivation)
{
    SceneObject& root = Create("children: {a: {active: false, components: {Tracer: }}}");
    Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    root.Find("a")->SetActive(true);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a Awake", "a OnEnable", "a Start", "a Update", "a LateUpdate"));
    // Switching the root off and on within one frame reaches the child at once in both directions,
    // but Awake and Start are not repeated.
    root.SetActive(false);
    root.SetActive(true);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a OnDisable", "a OnEnable", "a Update", "a LateUpdate"));
    // A delay of zero still lets the object have its Update in the coming frame, and it is gone
    // before LateUpdate.
    root.DestroyAfter(0);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a Update", "a OnDisable", "a OnDestroy"));
}

// The waits are begun in another order than they end, so the first check separates the kinds of
// wait and the last one the order of beginning.
TEST_F(LifetimeTest, WaitsFollowTheirClocksAndTokensInTheOrderTheyBegan)
{
    CancellationSource parent;
    const CancellationSource linked(parent.Token());
    RunFor(owner, NoteAfter("end", [] { return EndOfFrame(); }));
    RunFor(owner, NoteAfter("scaled", [] { return Delay(0.5f); }));
    RunFor(owner, NoteAfter("real", [] { return UnscaledDelay(0.5f); }));
    RunFor(owner, NoteAfter("linked", [&] { return Delay(9, linked.Token()); }));
    RunFor(owner, NoteAfter("next", [] { return NextFrame(); }));
    // With the scale at zero the scaled Delay stands still while the unscaled one runs out.
    Time::SetScale(0);
    StepFor(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("next", "end", "real"));

    Time::SetScale(1);
    Step(1, 60); // A stall counts as a tenth of a second.
    // Together with the stall this stays just short of the half second, so that the scaled wait
    // runs out in the very frame that delivers the cancellation. Being the earlier one, it is then
    // noted first, although Cancel was called before that frame.
    Step(23);
    EXPECT_THAT(trace, IsEmpty());
    parent.Cancel();
    Step();
    EXPECT_THAT(trace, ElementsAre("scaled", "linked cancelled"));
}

TEST_F(LifetimeTest, AFailureAtTheRootOfAFlowIsLogged)
{
    RunFor(owner, NoteAfter("never", [] {
        return WaitUntil([] { return Time::Frame() > 0 ? throw std::runtime_error("boom") : false; });
    }));
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(LifetimeTest, AnEventRaisesItsSubscribersAsTheyStood)
{
    Event<int> event;
    Owner second, late;
    event.Subscribe(owner, [&](int) {
        event.Unsubscribe(owner);
        event.Unsubscribe(second);
        event.Subscribe(late, [](int n) { trace.push_back(fmt::format("late {}", n)); });
    });
    event.Subscribe(second, [](int n) { trace.push_back(fmt::format("second {}", n)); });
    // The first handler removes itself and the second and adds a third, yet this round still calls
    // the second and leaves out the third. The changes show in the next round.
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(trace, ElementsAre("second 1", "late 2"));
}

}

}
