#pragma once

#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Launch.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Game::Scripts;

/// A running engine that knows the game's classes. Nothing is launched.
class GameTest : public EngineTest {
protected:
    GameTest() { options.registerTypes = RegisterTypes; }

    /// A service of the loaded scene or the project.
    template <class T>
    static T& Resolve()
    {
        return Service<Scene>().Services().Resolve<T>();
    }

    /// Loads the current scene afresh.
    void Reload()
    {
        Service<Scene>().Load(std::string(Service<Scene>().Name()));
        Step();
    }

    static PlayerUnit& Player() { return Resolve<PlayerUnit>(); }
    static UnitsLifetimeController& Units() { return Resolve<UnitsLifetimeController>(); }
    /// On the ground at that place, and by default facing +z.
    static void PutPlayerAt(Vec3 position, float yaw = 0) { Player().Movement().WarpTo(Flatten(position), Yaw(yaw)); }
    static void Kill(Unit& unit) { unit.Health().DealDamage(1e6f, EDamageType::Regular); }
    static float Wounds(const Unit& unit) { return unit.Health().MaxHealth() - unit.Health().CurrentHealth(); }

    static const EnemyUnitConfig& EnemyConfig(const std::string& name)
    {
        return Service<AssetLibrary>().Load<EnemyUnitConfig>("Configs/Enemies/" + name);
    }

    /// By its path from the level's root.
    static SceneObject& InLevel(const std::string& path)
    {
        SceneObject* found = Resolve<Map>().Object().Parent()->Find(path);
        return found ? *found : throw std::runtime_error("The level has no " + path);
    }

    template <class T>
    static T& InLevel(const std::string& path)
    {
        return *InLevel(path).GetComponent<T>();
    }
};

}
