#pragma once

#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"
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
        MovePlayer(OpenGround);
    }

    static PlayerAbilityUser& User() { return Resolve<PlayerAbilityUser>(); }
    static AbilityManager& Manager() { return Resolve<AbilityManager>(); }
    static void MovePlayer(Vec3 position) { Player().Movement().WarpTo(position, {}); }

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
        const auto& walker = Service<AssetLibrary>().Load<EnemyUnitConfig>("Configs/Enemies/WalkerA");
        EnemyUnit& enemy = Resolve<EnemyFactory>().Create(walker, position, false);
        enemy.DisableBehavior();
        enemy.Health().SetMaxAndCurrentHealth(TargetHealth);
        return enemy;
    }

    static float Wounds(const Unit& unit) { return unit.Health().MaxHealth() - unit.Health().CurrentHealth(); }

    template <class T>
    static std::vector<T*> AllActive()
    {
        std::vector<T*> found = Service<Scene>().FindAll<T>();
        std::erase_if(found, [](const T* component) { return !component->Object().IsActive(); });
        return found;
    }
};

}
