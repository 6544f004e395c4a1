/*
 * Measures how many allocations two frequently repeated actions make after warming up: cycling
 * forty pooled enemies, and querying a sphere full of coins while the game clock ticks. Both tests
 * hand a closure to one helper, which repeats it and counts the last run only. Each also guards
 * against an empty result, since a zero would prove nothing if the counter were idle or the query
 * found no coins.
 */
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"
#include "Tests/Support/GameplayTest.h"
#include "Tools/Playtest/Benchmark/AllocationCounter.h"

namespace Tests {

class AllocationTest : public GameplayTest {
protected:
    /// Of the last of several runs.
    static std::uint64_t AllocationsOnceWarm(const std::function<void()>& action)
    {
        // Five runs let containers and pools grow to their working size. The sixth, between the
        // two counter reads, is the only one that counts.
        for (int run = 0; run < 5; ++run)
            action();
        const std::uint64_t before = Playtest::AllocationCount();
        action();
        return Playtest::AllocationCount() - before;
    }
};

TEST_F(AllocationTest, APoolOfBodiesAllocatesNothingOnceWarm)
{
    if (__has_feature(address_sanitizer))
        GTEST_SKIP() << "The physics library's memory is not pooled under the sanitizer";
    LaunchWithoutStory();
    // A control: this call returns a fresh list, so a count of zero here would mean the counter
    // does not work.
    ASSERT_GT(AllocationsOnceWarm([] { Player().Object().GetComponentsInChildren<Component>(); }), 0u);

    ParentedTemplatePool<> pool(nullptr, Template<>::Load("Templates/Units/Enemy"));
    std::array<SceneObject*, 40> taken;
    const auto cycle = [&] {
        float x = 0;
        // All forty are taken before one is released, so the pool cannot serve the cycle with
        // fewer objects. The first stands at x = 0.7 and the last near 28, since x grows before it
        // is used.
        for (SceneObject*& enemy : taken) {
            enemy = &pool.Get();
            enemy->SetPosition({x += 0.7f, 0, -100});
        }
        Service<PhysicsWorld>().Step(0.02f);
        for (SceneObject* enemy : taken)
            pool.Release(*enemy);
        Step();
    };

    EXPECT_EQ(AllocationsOnceWarm(cycle), 0u);
}

TEST_F(AllocationTest, SphereQueriesAndTheCollectorAllocateNothingOnceWarm)
{
    LaunchWithoutStory();
    const auto coinTemplate = Template<CurrencyPickup>::Load("Templates/Pickups/Coin");
    const Vec3 pile = Player().Position() + Axis::Forward * 8.0f;
    std::vector<Ref<CurrencyPickup>> coins;
    for (int i = 0; i < 100; ++i)
        coins.emplace_back(coinTemplate.Instantiate(pile));
    // One second of frames at the default step passes before the coins are moved.
    for (int frame = 0; frame < 60; ++frame)
        Step();
    const Vec3 start = Player().Position() + Axis::Forward * 1.9f;
    for (const Ref<CurrencyPickup>& coin : coins)
        coin->Object().SetPosition(start);

    int found = 0;
    // The sphere stays centred on `start`, where the coins begin. Six runs of 0.005 advance the
    // clock by 0.03 in total.
    const auto pull = [&] {
        Resolve<GameTimer>().Tick(0.005f);
        Resolve<IPhysicsQuery>().OverlapAndPerformAction<CurrencyPickup>(
            start, 2, LayerMask::All(), [&](CurrencyPickup&) { ++found; });
    };

    EXPECT_EQ(AllocationsOnceWarm(pull), 0u);
    EXPECT_GT(found, 0);
    // Nothing but the ticks and queries ran since the coins were put at `start`, so a changed
    // position shows that those runs did real work.
    EXPECT_NE(coins.front()->Position(), start);
}

}
