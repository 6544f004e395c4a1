#pragma once

#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemySpawner.h"
#include "Tests/Support/LevelTest.h"

namespace Tests {

/// The level as a place to try enemies in: the player stands where he is put, holds his fire and cannot die.
class EnemyArenaTest : public LevelTest {
protected:
    /// Open ground in the clearing, with more of it to the west and east.
    static constexpr Vec3 Spot{2, 0, -5.5f};
    static constexpr float PlayerHealth = 10000;

    void SetUp() override
    {
        LevelTest::SetUp();
        Step();
        Player().LockForCutscene = true;
        Player().Health().SetMaxAndCurrentHealth(PlayerHealth);
        PutPlayerAt(Spot);
        Player().Health().DamageTaken.Subscribe(owner, [this](float damage) { hits.push_back(damage); });
    }

    /// A shipped config with some fields replaced.
    const EnemyUnitConfig& Variant(const std::string& base, const std::string& yaml)
    {
        const std::string name = fmt::format("Variant{}", ++_variants);
        WriteAsset("Configs/Enemies/" + name + ".yaml", "base: Configs/Enemies/" + base + "\n" + yaml);
        return EnemyConfig(name);
    }

    /// An enemy that is after the player.
    static EnemyUnit& Spawn(const EnemyUnitConfig& config, Vec3 position)
    {
        EnemyUnit& enemy = Resolve<EnemyFactory>().Create(config, position, true);
        enemy.SetTargets({Player()});
        return enemy;
    }

    /// Removes every enemy and waits out what they left behind.
    void ClearField()
    {
        for (int round = 0; round < 2; ++round) {
            Units().DisposeAllEnemies();
            PlayFor(4);
        }
        PutPlayerAt(Spot);
        hits.clear();
    }

    std::vector<float> hits; ///< On the player.

private:
    int _variants = 0;
};

}
