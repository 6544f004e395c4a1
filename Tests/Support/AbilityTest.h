#pragma once

#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityManager.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Tests/Support/GameplayTest.h"

namespace Tests {

/// The level without its story, with the player on open ground and his gun silent, so that every wound is an
/// ability's or a hazard's.
class AbilityTest : public GameplayTest {
protected:
    static constexpr Vec3 OpenGround{-6, 0, -5};
    static constexpr float TargetHealth = 100000;

    void Begin()
    {
        LaunchWithoutStory();
        Player().ToggleAutoAttacking(false);
        PutPlayerAt(OpenGround);
    }

    static PlayerAbilityUser& User() { return Resolve<PlayerAbilityUser>(); }
    static AbilityManager& Manager() { return Resolve<AbilityManager>(); }

    static const AbilityConfig& ConfigOf(const std::string& name)
    {
        return Service<AssetLibrary>().Load<AbilityConfig>("Configs/Abilities/" + name);
    }

    static void Grant(const std::string& name, int stacks = 1)
    {
        for (int i = 0; i < stacks; ++i)
            User().ActivateAbility(ConfigOf(name));
    }

    /// A walker that stands still and outlasts the test.
    static EnemyUnit& PlaceTarget(Vec3 position)
    {
        EnemyUnit& enemy = Resolve<EnemyFactory>().Create(EnemyConfig("WalkerA"), position, false);
        enemy.DisableBehavior();
        enemy.Health().SetMaxAndCurrentHealth(TargetHealth);
        return enemy;
    }
};

}
