/*
 * Grants abilities to the player in a running scene and judges them by what they cause: wounds on
 * targets, coins on the ground or the part of a hit that is stopped. A table of cases feeds one
 * parameterised test, which measures at one stack, at the most stacks and after deactivation,
 * always through the same measuring method. The other tests look at timing, range and placement,
 * and the last one reuses the table to grant everything before a scene reload. Combat is a static
 * flag, so tests that need it switch it on themselves.
 */
#include "Engine/Audio/AudioSource.h"
#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/Landmine.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfigPool.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/ChainsawTooth.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/DroneBuddy.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Firebelt.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Turret.h"
#include "Tests/Support/AbilityTest.h"

namespace Tests {
namespace {

enum class EEffect { Damage, Coins, Protection };

struct AbilityCase {
    std::string name;
    int maxStacks;
    EEffect effect;
    float amount; ///< At one stack: the least damage or coins in a trial, or the exact share of a hit that is stopped.
    // Radius of the ring of targets around the open ground. Only damage cases read it, so the
    // others leave it at zero.
    float targetDistance = 0;
};

class AbilityEffectTest : public AbilityTest, public testing::WithParamInterface<AbilityCase> {
protected:
    static constexpr float TrialTime = 30;
    static constexpr float TrialDelta = 1.0f / 30;

    /// The effect of the abilities granted so far.
    float Measure()
    {
        switch (GetParam().effect) {
        case EEffect::Damage: return DamageToARingOfTargets();
        case EEffect::Coins: return CoinsOnTheRing();
        case EEffect::Protection: return ShareOfAHitStopped();
        }
        return 0;
    }

private:
    float DamageToARingOfTargets()
    {
        constexpr int count = 6;
        // The targets are kept between measurements, so a later call reuses the same six instead
        // of adding more.
        while (_targets.size() < count)
            _targets.push_back(&PlaceTarget(OpenGround + Axis::Right));
        // Refilling the health makes the wounds counted below belong to this trial alone.
        for (EnemyUnit* target : _targets)
            target->Health().SetMaxAndCurrentHealth(TargetHealth);

        // Blasts throw the targets about, so they are put back every second.
        for (int second = 0; second < TrialTime; ++second) {
            // Six targets stand 60 degrees apart, so an ability that strikes to one side still
            // meets some of them.
            for (int i = 0; i < count; ++i) {
                const Vec3 offset = Yaw(360.0f * i / count) * Axis::Forward * GetParam().targetDistance;
                _targets[i]->Movement().WarpTo(OpenGround + offset, {});
            }
            StepFor(1, TrialDelta);
        }
        // The player's own blasts and blades must not hurt the player.
        EXPECT_EQ(Wounds(Player()), 0);

        float damage = 0;
        for (const EnemyUnit* target : _targets)
            damage += Wounds(*target);
        return damage;
    }

    float CoinsOnTheRing()
    {
        PutPlayerAt({-13, 0, 8});
        // Coins from an earlier trial would otherwise be counted again.
        CurrencyPickup::DestroyAll();
        StepFor(TrialTime, TrialDelta);
        // Accepts coins more than 4 and less than 10 from the origin, a band of 3 either side of
        // radius 7.
        const auto isOnRing = [](const CurrencyPickup* coin) { return std::abs(Length(coin->Position()) - 7) < 3; };
        return static_cast<float>(std::ranges::count_if(AllActive<CurrencyPickup>(), isOnRing));
    }

    float ShareOfAHitStopped()
    {
        constexpr float hit = 40;
        // Undoes the wound of an earlier measurement, so that only the next hit is counted. If 30
        // of the 40 come through, the result is 1 - 30 / 40 = 0.25.
        Player().Health().RestoreHealth(hit);
        Player().Health().DealDamage(hit, EDamageType::Ground);
        return 1 - Wounds(Player()) / hit;
    }

    std::vector<EnemyUnit*> _targets;
};

TEST_P(AbilityEffectTest, WorksAtOneStackGrowsToItsMostAndStopsWhenDeactivated)
{
    const AbilityCase& ability = GetParam();
    Begin();
    PlayerAbilityUser::IsActiveCombat = true;
    EXPECT_THAT(Resolve<AbilityConfigPool>().Abilities, testing::Contains(&ConfigOf(ability.name)));

    Grant(ability.name);
    const float atOneStack = Measure();
    if (ability.effect == EEffect::Protection)
        EXPECT_NEAR(atOneStack, ability.amount, 0.001f);
    else
        EXPECT_GE(atOneStack, ability.amount);

    // Grants until the user refuses, then compares the count with the table, so a limit that is
    // too high or too low fails.
    while (User().CanAddThisAbility(&ConfigOf(ability.name)))
        Grant(ability.name);
    ASSERT_EQ(User().StacksOf(ConfigOf(ability.name)), ability.maxStacks);
    // Stacks need not add up fully, as targets and shots overlap, but must reach 60 percent of it:
    // three stacks have to exceed 1.8 times the single measurement.
    if (ability.maxStacks > 1)
        EXPECT_GT(Measure(), atOneStack * ability.maxStacks * 0.6f);

    // The second call checks that deactivating twice does no harm, and the grant after it that a
    // new ability stays without effect too.
    User().DeactivateAbilities();
    User().DeactivateAbilities();
    Grant(ability.name);
    StepFor(4, TrialDelta); // What is in the air may still land.
    EXPECT_EQ(Measure(), 0);
}

// The name finds the config and also becomes part of the test name, so it must be unique and hold
// only letters, digits or underscores. Amounts for damage and coins are lower bounds over 30
// seconds, while those for protection must match within 0.001.
const AbilityCase AbilityCases[] = {
    {"Chainsaw", 6, EEffect::Damage, 500, 2.3f},
    {"DroneBuddy", 3, EEffect::Damage, 200, 2.5f},
    {"Firebelt", 4, EEffect::Damage, 300, 1.3f},
    {"Grenade", 3, EEffect::Damage, 100, 4.5f},
    {"Landmine", 3, EEffect::Damage, 100, 1.5f},
    {"Spitter", 1, EEffect::Damage, 250, 4.5f},
    {"Turret", 2, EEffect::Damage, 250, 4.5f},
    {"PassiveIncome", 3, EEffect::Coins, 7},
    {"HeavyVest", 1, EEffect::Protection, 0.25f},
    {"Helmet", 1, EEffect::Protection, 0.2f},
    {"SteelBoots", 1, EEffect::Protection, 0.5f},
};

INSTANTIATE_TEST_SUITE_P(
    Shipped, AbilityEffectTest, testing::ValuesIn(AbilityCases), [](const auto& info) { return info.param.name; });

TEST_F(AbilityTest, SawAndFireShowThemselvesOnceAndThenWaitForCombatAsMinesDo)
{
    const auto isBurning = [] { return AllActive<Firebelt>().front()->IsEnabled(); };
    Begin();
    Grant("Chainsaw", 3);
    Grant("Firebelt");
    Grant("Landmine");
    StepFor(2);

    const auto teeth = AllActive<ChainsawTooth>();
    ASSERT_EQ(teeth.size(), 3u);
    // Three teeth share the circle evenly, 120 degrees apart, and the cosine of 120 degrees is
    // -0.5.
    EXPECT_NEAR(glm::dot(teeth[0]->Forward(), teeth[1]->Forward()), -0.5f, 0.01f);
    EXPECT_TRUE(isBurning());

    StepFor(5);
    // A false result means that none of the three appeared at any step in 15 seconds without
    // combat.
    EXPECT_FALSE(StepUntil([&] { return isBurning() || Shown<ChainsawTooth>() || Shown<Landmine>(); }, 15));

    PlayerAbilityUser::IsActiveCombat = true;
    Step();
    EXPECT_TRUE(Shown<Landmine>());
    EXPECT_TRUE(StepUntil([] { return Shown<ChainsawTooth>(); }, 2));
    EXPECT_TRUE(StepUntil(isBurning, 3));
}

TEST_F(AbilityTest, DronesSettleRoundThePlayerAndNothingFiresBeyondItsRange)
{
    Begin();
    const EnemyUnit& target = PlaceTarget({-13, 0, 10});
    Grant("DroneBuddy", 3);
    Grant("Grenade");
    Grant("Spitter");
    StepFor(10);

    EXPECT_EQ(Wounds(target), 0);
    // The three places lie more than 2 apart and the tolerance is 0.05, so one drone cannot
    // satisfy two of them.
    for (const Vec3& offset : {Vec3(2, 0, 0), Vec3(-2, 0, 0), Vec3(0, 0, -2)}) {
        EXPECT_TRUE(std::ranges::any_of(AllActive<DroneBuddy>(), [&](const DroneBuddy* drone) {
            return Distance(Flatten(drone->Position()), OpenGround + offset) < 0.05f;
        }));
    }
}

TEST_F(AbilityTest, TurretLoadsThenFiresInBurstsOfFive)
{
    Begin();
    PlaceTarget({6, 0, -5});
    Grant("Turret");
    std::vector<float> shots;
    const float start = Time::Now();
    Shown<Turret>()->Fired.Subscribe(owner, [&](Vec3) { shots.push_back(Time::Now() - start); });
    StepFor(9.5f);

    // Four seconds of loading, five shots 0.3 apart, then four seconds again: 5.2 + 4 = 9.2.
    // Pointwise also compares the lengths, so an extra shot fails.
    EXPECT_THAT(shots, testing::Pointwise(testing::FloatNear(0.12f), {4.0f, 4.3f, 4.6f, 4.9f, 5.2f, 9.2f}));
}

TEST_F(AbilityTest, RestartInAFightWithEveryAbilityLeavesNothingBehind)
{
    Begin();
    StepFor(1);
    // Taken before anything is granted, as the measure for the scene after its reload.
    const std::size_t freshObjectCount = Service<Scene>().ObjectCount();
    PlayerAbilityUser::IsActiveCombat = true;
    PlaceTarget(OpenGround + Vec3(2, 0, 0));
    for (const AbilityCase& ability : AbilityCases)
        Grant(ability.name, ability.maxStacks);
    StepFor(6);

    Service<Scene>().Load("Sandbox");
    StepFor(1);

    EXPECT_FALSE(PlayerAbilityUser::IsActiveCombat);
    EXPECT_THAT(User().GetActiveAbilities(), testing::IsEmpty());
    // The project's pool of sound sources has grown.
    const auto sources = Count<AudioSource>();
    EXPECT_LE(Service<Scene>().ObjectCount(), freshObjectCount + sources);
}

}
}
