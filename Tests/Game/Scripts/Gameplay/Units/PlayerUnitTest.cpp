/*
 * Checks the player's shooting, movement and survival on open ground far from the level's scenery.
 * Most shooting tests equip a gun, add a zombie that cannot move and then compare its wounds with
 * the bullets spent. AddZombie lets game time pass at once so that the target can be hit, and
 * ShootOnce limits the player to a single attack. The last tests turn to targets that vanish,
 * saved weapons, steering, death and the opening animations.
 */
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Input/Input.h"
#include "Game/Scripts/Effects/AnimationEvents.h"
#include "Game/Scripts/Effects/PlayerAttackTargetDisplay.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ForwardMovingProjectile.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponStatusDisplay.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Tests/Support/LevelTest.h"

namespace Tests {

/// The player on open ground.
class PlayerUnitTest : public LevelTest {
protected:
    static constexpr Vec3 OpenGround{500, 0, 500};

    void SetUp() override
    {
        // The base class has to load the level first, because the player is moved right
        // afterwards.
        LevelTest::SetUp();
        PutPlayerAt(OpenGround);
    }

    static PlayerSpecializedAttack& Gun() { return Player().Attack(); }
    static std::size_t BulletsInFlight() { return Count<ForwardMovingProjectile>(); }

    static const WeaponConfig& Equip(const std::string& name)
    {
        const auto& weapon = Service<AssetLibrary>().Load<WeaponConfig>("Configs/Weapons/" + name);
        Gun().EquipWeapon(weapon);
        return weapon;
    }

    /// A zombie that stands where it is put, cannot be pushed or killed, and can be shot at when this returns.
    EnemyUnit& AddZombie(Vec3 offset)
    {
        const auto& config = EnemyConfig("Runner");
        EnemyUnit& zombie = Resolve<EnemyFactory>().Create(config, Player().Position() + offset, false);
        zombie.LockForCutscene = true;
        zombie.Health().SetMaxAndCurrentHealth(20000);
        // Advances the timer without running frames. The zombie gets past its climb out of the
        // ground, while the player has no chance to fire early.
        Resolve<GameTimer>().Tick(2);
        return zombie;
    }

    /// One attack and the flight of its bullets.
    void ShootOnce()
    {
        const int before = Gun().BulletsLeftInMagazine();
        Player().ToggleAutoAttacking(true);
        // The magazine count shows when the attack has started. The limit of 120 steps ends the
        // wait if no shot is fired, and the caller's checks then fail.
        for (int i = 0; i < 120 && Gun().BulletsLeftInMagazine() == before; ++i)
            Pass();
        Player().ToggleAutoAttacking(false);
        // Gives the rest of the volley and its bullets time to arrive once no new attack can
        // begin.
        PlayFor(0.6f);
    }
};

TEST_F(PlayerUnitTest, EveryGunHitsFromPointBlankToFullRangeOnEverySide)
{
    for (const char* name : {"Pistol", "PumpShotgun", "Ak"}) {
        const float range = Equip(name).AttackDistance;
        for (const float distance : {0.85f, 1.1f, 1.4f, 1.8f, 3.0f, range - 0.05f}) {
            // The list returns to 0 after 180, so the player also has to turn right round before
            // he fires.
            for (const float side : {0.0f, 90.0f, 180.0f, 0.0f}) {
                SCOPED_TRACE(fmt::format("{} at {}, {} degrees", name, distance, side));
                Equip(name);
                EnemyUnit& zombie = AddZombie(Yaw(side) * Axis::Forward * distance);
                ShootOnce();
                EXPECT_GT(Wounds(zombie), 0);
                Units().DisposeAllEnemies();
            }
        }
    }
}

TEST_F(PlayerUnitTest, HoldsFireOutOfRangeAndBehindAWall)
{
    const WeaponConfig& pistol = Equip("Pistol");
    // A target at exactly the attack distance already counts as out of range.
    AddZombie({0, 0, pistol.AttackDistance});
    PlayFor(1);
    AddWall(OpenGround + Vec3(3, 0, 0), {0.5f, 4});
    AddZombie({5, 0, 0});
    PlayFor(1);
    // A full magazine proves that neither zombie drew a shot.
    EXPECT_EQ(Gun().BulletsLeftInMagazine(), pistol.MagazineSize);
}

TEST_F(PlayerUnitTest, UpgradesAddVolleysAndBulletsAndScaleTheirDamage)
{
    const WeaponConfig& pistol = Equip("Pistol");
    Gun().AddMultishot(2);
    Gun().AddMultibullet(1);
    Gun().AddAttackMultiplier("A", 5);
    Gun().AddAttackMultiplier("A", 2);
    Gun().AddAttackMultiplier("B", 1.5f);
    Player().SimpleBuffs().SetValue("Attack", 50);
    Player().SimpleBuffs().SetValue("CombatStance", 100);
    EnemyUnit& zombie = AddZombie({0, 0, 3});

    ShootOnce();

    // Two extra volleys make three, and each costs one bullet however many projectiles it fires.
    EXPECT_EQ(Gun().BulletsLeftInMagazine(), pistol.MagazineSize - 3);
    // Three volleys of two bullets make 6 hits. The second "A" replaces the first, so "A" and "B"
    // give 2 * 1.5 = 3. The buffs of 50 and 100 percent add factors of 1.5 and 2, for 54 times the
    // weapon's damage in all.
    EXPECT_FLOAT_EQ(Wounds(zombie), 6 * pistol.AttackDamage * 3 * 1.5f * 2);
}

TEST_F(PlayerUnitTest, ACritNeedsATargetThatAllowsIt)
{
    int crits = 0;
    CustomDamageDealer::Crit.Subscribe(owner, [&](CritInfo) { ++crits; });
    Player().SimpleBuffs().SetValue("CritChance", 100);
    Unit& target = AddTarget({}, 20000);

    Resolve<PlayerDamageDealer>().DealDamage(target.Health(), 10, EDamageType::Regular);
    target.Health().SetCanBeCriticallyStruck(true);
    CustomDamageDealer::Empty().DealDamage(target.Health(), 10, EDamageType::Regular);
    Resolve<PlayerDamageDealer>().DealDamage(target.Health(), 10, EDamageType::Regular);

    // The first hit finds a target that does not allow crits, and the second comes from a dealer
    // without the player's crit chance, so both cost 10. Only the third is a crit, and it deals
    // 9999.
    EXPECT_EQ(Wounds(target), 20 + 9999);
    EXPECT_EQ(crits, 1);
}

TEST_F(PlayerUnitTest, AnEmptyMagazineEndsTheAttackAndReloadsSoonerWithTheBarInStep)
{
    // The extension is set before the gun is equipped, so the weapon starts with the smaller
    // magazine.
    Player().SimpleBuffs().SetValue("MagazineExtension", -75);
    const WeaponConfig& pistol = Equip("Pistol");
    Player().SimpleBuffs().SetValue("ReloadSpeed", -50);
    Gun().ApplyReloadSpeedMultiplier(4);
    // Asks for more volleys than the magazine holds, so the attack has to stop when the bullets
    // run out.
    Gun().AddMultishot(20);
    const int magazine = Gun().BulletsLeftInMagazine();
    EnemyUnit& zombie = AddZombie({0, 0, 3});
    for (int i = 0; i < 120 && Gun().BulletsLeftInMagazine() > 0; ++i)
        Pass();

    PlayFor(pistol.ReloadTime / 4);
    // Half speed times 4 makes reloading twice as fast, so it takes half the configured time. A
    // quarter of that time is therefore the middle of the bar.
    EXPECT_NEAR(Resolve<WeaponStatusDisplay>().Object().GetComponentsInChildren<UIBar>().front()->Value(), 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(Wounds(zombie), static_cast<float>(magazine) * pistol.AttackDamage);
    PlayFor(pistol.ReloadTime / 4 + FrameDelta);
    EXPECT_EQ(Gun().BulletsLeftInMagazine(), magazine);
}

TEST_F(PlayerUnitTest, NoShotIsSpentOnATargetThatGoesDuringTheLead)
{
    const WeaponConfig& pistol = Equip("Pistol");
    Gun().SimpleAttack(AddZombie({0, 0, 3})).Detach();
    // The attack has begun but no bullet has left yet. It must notice that its target is gone
    // before it spends one.
    Units().DisposeAllEnemies();
    PlayFor(0.1f);
    EXPECT_EQ(BulletsInFlight(), 0u);
    EXPECT_EQ(Gun().BulletsLeftInMagazine(), pistol.MagazineSize);
}

TEST_F(PlayerUnitTest, NeitherShotNorRingFollowsATargetIntoItsNextLife)
{
    const EnemyUnit& first = AddZombie({0, 0, 3});
    Pass();
    Units().DisposeAllEnemies();
    // The pool reuses the object for a zombie 30 units away. A shot or a ring that held on to the
    // object instead of the life would now follow it there.
    ASSERT_EQ(&AddZombie({30, 0, 0}), &first);
    PlayFor(0.15f);
    EXPECT_EQ(BulletsInFlight(), 0u);
    EXPECT_LT(Distance(Resolve<PlayerAttackTargetDisplay>().Position(), OpenGround), 4);
}

TEST_F(PlayerUnitTest, TheSavedWeaponComesBackAndABadValueLeavesTheCurrentOne)
{
    auto& saves = Resolve<ISaveLoad>();
    const WeaponConfig& rifle = Equip("Ak");
    Gun().Save();
    Equip("Pistol");
    Gun().Load();
    EXPECT_EQ(Gun().CurrentWeapon(), &rifle);

    warnings.clear();
    saves.Save<std::string>("Weapon", "Slingshot");
    Gun().Load();
    saves.Save("Weapon", 7);
    Gun().Load();
    Gun().ResetSave();
    Gun().Load();
    // An unknown weapon name and a value of the wrong type each give a warning and leave the rifle
    // in hand. After the reset there is nothing to load, which is no error, so the warnings stay
    // at two.
    EXPECT_EQ(Gun().CurrentWeapon(), &rifle);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PlayerUnitTest, WalksWhereSteeredAndFacesHisTargetWhileHeHasOne)
{
    Service<Input>().Post(KeyEvent{EKey::D, true});
    Player().SimpleBuffs().SetValue("MovementSpeed", 20);
    PlayFor(0.5f);
    // The buff of 20 percent is applied on top of MovementSpeed, which itself stays unchanged.
    EXPECT_NEAR(Player().Movement().Velocity().x, Player().Movement().MovementSpeed() * 1.2f, 0.01f);
    EXPECT_GT(Player().Forward().x, 0.99f);

    AddZombie({0, 0, -2});
    PlayFor(0.6f);
    // The key is still held, so he goes on to the right while the zombie falls behind, and he has
    // to look back at it.
    EXPECT_LT(Player().Forward().x, -0.5f);

    Player().TogglePlayerInput(false);
    PlayFor(0.1f);
    // Switching input off must stop him even though the key was never released.
    EXPECT_EQ(Player().Movement().Velocity(), Vec3());
}

TEST_F(PlayerUnitTest, GodmodeEndsAndADeadPlayerStaysRegistered)
{
    Player().ToggleGodmode(1);
    Player().Health().DealDamage(999, EDamageType::Regular);
    EXPECT_EQ(Wounds(Player()), 0);

    PlayFor(1.1f);
    Player().Health().DealDamage(999, EDamageType::Regular);
    Pass();
    EXPECT_TRUE(Unit::IsUnitDead(&Player()));
    // Ordinary units leave the list when they die, but the player has to remain in it.
    EXPECT_THAT(Units().GetUnits(), testing::Contains(Ref<Unit>(Player())));
}

TEST_F(PlayerUnitTest, TheOpeningSceneDrawsTheWeaponAndEndsOnHisFeet)
{
    PlayerModel& model = *Player().PlayerModel();
    int draws = 0;
    model.AnimationEvents().OnEvent.Subscribe(owner, [&](const std::string& name) { draws += name == "DrawWeapon"; });
    for (const auto& [trigger, seconds] : {std::pair{"WakeUp", 14.8f}, {"Scared", 1.1f}, {"DrawWeapon", 2.0f}}) {
        model.SetTrigger(trigger);
        PlayFor(seconds);
    }
    // Counts the animation event rather than the trigger, so a clip that raises it twice or skips
    // it is caught.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(model.GetComponent<Animator>()->CurrentState(), "Idle");
}

}
