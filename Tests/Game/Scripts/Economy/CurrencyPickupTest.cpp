/*
 * Follows coins from their drop through the hop to the wallet, in a game launched without its
 * story. Drop returns a coin that still has its hop ahead, while Lay waits the hop out and then
 * places the coin, so that magnet tests start from a coin at rest in a known spot. Collected coins
 * are read back as the wallet's total.
 */
#include "Game/Scripts/Economy/CurrencyPickup.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeManager.h"
#include "Tests/Support/GameplayTest.h"

namespace Tests {

class CurrencyPickupTest : public GameplayTest {
protected:
    static constexpr Vec3 OpenGround{500, 0, 500};
    // Seconds after which a hop is taken to be over. Lay and the obstacle test wait this long
    // before they rely on where a coin lies.
    static constexpr float LongestHop = 0.8f;

    CurrencyPickup& Drop(Vec3 position)
    {
        return Template<CurrencyPickup>::Load("Templates/Pickups/Coin").Instantiate(position);
    }

    /// A coin that has finished its hop and lies at `position`.
    CurrencyPickup& Lay(Vec3 position)
    {
        // Dropped far from where it is wanted and moved only once at rest, because a hop still
        // running could carry it away from `position`.
        CurrencyPickup& coin = Drop(-OpenGround);
        StepFor(LongestHop);
        coin.Object().SetPosition(position);
        return coin;
    }

    static int Coins() { return Resolve<Wallet>().GetCurrency(ECurrency::Coin); }
};

TEST_F(CurrencyPickupTest, HopsFirstAndIsThenCollectedOnce)
{
    LaunchWithoutStory();
    const int count = Resolve<UpgradeManager>().RequiredScore() - 1; // A level-up would spend them.
    std::vector<Ref<CurrencyPickup>> coins;
    for (int i = 0; i < count; ++i)
        coins.emplace_back(Drop(Player().Position()));

    StepFor(0.45f);
    // A request in mid-hop must be refused: the callback fails the test if it runs, and the wallet
    // stays empty.
    coins[0]->PickUp([](ECurrency, int) { FAIL() << "picked up in mid-hop"; });
    EXPECT_EQ(Coins(), 0);

    StepFor(2);
    // An exact total, so a coin collected twice fails as surely as one missed.
    EXPECT_EQ(Coins(), count);
    EXPECT_THAT(Service<Scene>().FindAll<CurrencyPickup>(), testing::IsEmpty());
}

TEST_F(CurrencyPickupTest, TheMoneyRadiusBuffWidensTheMagnet)
{
    LaunchWithoutStory();
    const Vec3 place = Player().Position() + Vec3(4, 0, 0);
    const Ref<CurrencyPickup> coin = Lay(place);
    StepFor(1);
    // Exact equality shows that 4 units is out of reach without the buff; the same coin is then
    // collected with it.
    EXPECT_EQ(coin->Position(), place);

    Player().SimpleBuffs().SetValue("MoneyRadius", 50);
    StepFor(1.5f);
    EXPECT_EQ(Coins(), 1);
}

TEST_F(CurrencyPickupTest, SpeedsUpAsItNearsAndNeverSinksWhenLeftBehind)
{
    LaunchWithoutStory();
    CurrencyPickup& coin = Lay(OpenGround);
    SceneObject& target = SceneObject::Create("Target");
    const auto speedAt = [&](float distance) {
        constexpr float Delta = 0.01f;
        // Each probe starts again from the origin and takes one step of 0.01 seconds. At distance
        // 4 the coin moves 0.02, which gives a speed of 2.
        coin.Object().SetPosition({});
        target.SetPosition({distance, 0, 0});
        bool canBeConsumed = true;
        coin.MagnetToEntity(target, Delta, canBeConsumed, 1);
        EXPECT_FALSE(canBeConsumed);
        return coin.Position().x / Delta;
    };

    EXPECT_NEAR(speedAt(4), 2, 0.001f);
    EXPECT_NEAR(speedAt(1.5f), 11.75f, 0.001f);
    speedAt(1);
    // The expected height works out as 3.375 / 9 = 0.375.
    EXPECT_NEAR(coin.Position().y, 1.5f * 1.5f * 1.5f / 9, 0.001f) << "the top of the arc";
    // At these distances the height must be exactly 0, neither lifted nor sunk.
    for (const float distance : {2.5f, 3.0f, 5.0f}) {
        speedAt(distance);
        EXPECT_EQ(coin.Position().y, 0) << distance;
    }
}

TEST_F(CurrencyPickupTest, NeverLandsInOrBeyondAnObstacleAndAllGoAtOneRequest)
{
    LaunchWithoutStory();
    // The box is 1 wide around x = 501, so its near face is at 500.5, half a unit from the drop
    // point. A coin at or past that face has landed in the wall or behind it.
    Create("{layer: Bounds, position: [501, 1.5, 500], components: {BoxCollider: {size: [1, 3, 20]}}}");
    std::vector<Ref<CurrencyPickup>> byTheWall;
    for (int i = 0; i < 100; ++i)
        byTheWall.emplace_back(Drop(OpenGround));
    const Ref<CurrencyPickup> inTheCar = Drop({0.2f, 0, 0});
    StepFor(LongestHop);

    for (const auto& coin : byTheWall)
        EXPECT_LT(coin->Position().x, 500.5f);
    // A small sphere half a unit above the coin touches the car's solid colliders only if the coin
    // came to rest inside the car.
    EXPECT_FALSE(Service<PhysicsWorld>().CheckSphere(
        inTheCar->Position() + Vec3(0, 0.5f, 0), 0.1f, LayerMask::Of({"Car"}), ETriggerMode::Ignore));

    CurrencyPickup::DestroyAll();
    EXPECT_THAT(Service<Scene>().FindAll<CurrencyPickup>(), testing::IsEmpty());
}

}
