#pragma once

#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemySpawner.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

/// The shipped level without its story or game loop. The test steps the world itself, and the player stands where he
/// is put, holds his fire and cannot die.
class EnemyArenaTest : public GameTest {
protected:
    /// Open ground in the clearing, with more of it to the west and east.
    static constexpr Vec3 Spot{2, 0, -5.5f};
    static constexpr float PlayerHealth = 10000;

    void SetUp() override
    {
        GameTest::SetUp();
        WriteAsset("Scenes/Arena.yaml", "base: Scenes/Sandbox\nchildren: {Manager: {active: false}}");
        Launch("Arena");
        Step(2);
        Player().LockForCutscene = true;
        Player().Health().SetMaxAndCurrentHealth(PlayerHealth);
        PutPlayer(Spot);
        Player().Health().DamageTaken.Subscribe(owner, [this](float damage) { hits.push_back(damage); });
    }

    static PlayerUnit& Player() { return Resolve<PlayerUnit>(); }
    static UnitsLifetimeController& Units() { return Resolve<UnitsLifetimeController>(); }
    static float Now() { return Resolve<GameTimer>().TimeSinceStart(); }
    static void PutPlayer(Vec3 position) { Player().Object().SetPosition(position); }
    static void Kill(Unit& unit) { unit.Health().DealDamage(1e6f, EDamageType::Regular); }

    template <class T>
    static std::size_t Count()
    {
        return Service<Scene>().FindAll<T>().size();
    }

    static const EnemyUnitConfig& Shipped(const std::string& name)
    {
        return Service<AssetLibrary>().Load<EnemyUnitConfig>("Configs/Enemies/" + name);
    }

    /// A shipped config with some fields replaced.
    const EnemyUnitConfig& Variant(const std::string& base, const std::string& yaml)
    {
        const std::string name = fmt::format("Variant{}", ++_variants);
        WriteAsset("Configs/Enemies/" + name + ".yaml", "base: Configs/Enemies/" + base + "\n" + yaml);
        return Shipped(name);
    }

    /// An enemy that is after the player.
    static EnemyUnit& Spawn(const EnemyUnitConfig& config, Vec3 position)
    {
        EnemyUnit& enemy = Resolve<EnemyFactory>().Create(config, position, true);
        enemy.SetTargets({Player()});
        return enemy;
    }

    void Pass()
    {
        Resolve<GameTimer>().Tick(delta);
        Service<PhysicsWorld>().Step(delta);
        Units().UpdateUnits(delta);
        Step(1, delta);
    }

    /// False if the condition still does not hold after `seconds`.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 20)
    {
        for (const float end = Now() + seconds; !condition(); Pass()) {
            if (Now() >= end)
                return false;
        }
        return true;
    }

    void Play(float seconds)
    {
        PlayUntil([] { return false; }, seconds);
    }

    /// Removes every enemy and waits out what they left behind.
    void ClearField()
    {
        for (int round = 0; round < 2; ++round) {
            Units().DisposeAllEnemies();
            Play(4);
        }
        PutPlayer(Spot);
        hits.clear();
    }

    float delta = FrameDelta;
    std::vector<float> hits; ///< On the player.

private:
    int _variants = 0;
};

}
