/*
 * Runs the act of the first wave, with two additions: a pair of early enemies appears close to the
 * player, and a blow that would fell him can restore his health and raise his damage instead. The
 * early enemies run detached beside the wave, while the act itself waits for the wave to finish
 * and then takes the damage buff away.
 */
#include "Game/Scripts/Gameplay/Story/FirstStory.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/EnemySpawner.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/WaveInfo.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

constexpr int MapNumber = 1;

constexpr int EarlyEnemyCount = 2;
constexpr float EarlyEnemyDelay = 4;
constexpr float EarlyEnemyInterval = 0.2f;
constexpr float EarlyEnemyDistance = 3;
constexpr float CarClearance = 3;
constexpr float WallClearance = 0.5f;
constexpr int SpawnPointTries = 50;

constexpr std::string_view RevivedDamageBuff = "FirstStoryUnkillableDamageMultiplier";
constexpr float RevivedDamageMultiplier = 3;
// Share of full health that a revived player ends up with. With a maximum of 100 and a blow that
// leaves him at -20, 50 + 20 = 70 is restored, which brings him to 50.
constexpr float RevivedHealthShare = 0.5f;

}

Task<> FirstStory::SurviveAct(CancellationToken token)
{
    OnActStart(MapNumber);
    // Detached, so its delay counts from here and overlaps the wave's announcement.
    SpawnEarlyEnemies(token).Detach();

    // At the blow itself, so that the game loop never sees him fallen.
    Owner guardian;
    _playerUnit->Health().DamageTaken.Subscribe(guardian, [this](float) { ReviveFallenPlayer(); });

    PlayerAbilityUser::IsActiveCombat = true;
    co_await PlayWave(_surviveActReferences.Wave, token);
    PlayerAbilityUser::IsActiveCombat = false;

    // Done whether or not he was revived, so that the buff does not outlast the act.
    _playerUnit->SimpleBuffs().RemoveValue(RevivedDamageBuff);
    OnActCompleted();
}

Task<> FirstStory::SpawnEarlyEnemies(CancellationToken token)
{
    // Borrows the kind of the wave's first entry, so the wave must have at least one.
    const EnemyUnitConfig& kind = *_surviveActReferences.Wave->EnemiesInWave.front().Enemy;
    co_await Delay(EarlyEnemyDelay);
    for (int i = 0; i < EarlyEnemyCount; ++i) {
        _enemySpawner->SpawnUnit(kind, FindEarlyEnemyPoint(), {_playerUnit}, token).Detach();
        co_await Delay(EarlyEnemyInterval);
    }
}

// Tries up to 50 random points around the player, then falls back on a random point in his zone,
// which is not tested here.
Vec3 FirstStory::FindEarlyEnemyPoint() const
{
    PhysicsWorld& physics = Service<PhysicsWorld>();
    const LayerMask car = LayerMask::Of({"Car"});
    const LayerMask walls = LayerMask::Of({"Bounds", "Breakable"});
    const Vec3 player = _playerUnit->Position();

    for (int i = 0; i < SpawnPointTries; ++i) {
        // Normalized after flattening, so each try lies 3 units away and not somewhere nearer.
        const Vec3 direction = Normalized(Flatten(Random().InsideUnitSphere()));
        const Vec3 point = player + direction * EarlyEnemyDistance;
        // A point can be clear in itself and still lie behind a wall; the ray from above the
        // player's position rules that out.
        const bool isBlocked = physics.CheckSphere(point, CarClearance, car, ETriggerMode::Ignore)
            || physics.CheckSphere(point, WallClearance, walls, ETriggerMode::Ignore)
            || physics.Raycast(player + Axis::Up, direction, EarlyEnemyDistance, walls, ETriggerMode::Ignore);
        if (!isBlocked)
            return point;
    }
    return _enemySpawner->GetRandomPointInZone(_map->GetPartThatContainPoint(player));
}

// Runs on each blow and keeps no count, so he can be revived more than once in the wave. A second
// wind, if he has one, goes first.
void FirstStory::ReviveFallenPlayer()
{
    UnitHealth& health = _playerUnit->Health();
    if (health.CurrentHealth() > 0 || health.HasSecondWind() || !_initialStateConfig->UnkillableOnFirstWave)
        return;
    // The blow may have taken him below zero.
    health.RestoreHealth(health.MaxHealth() * RevivedHealthShare - health.CurrentHealth());
    _playerUnit->SimpleBuffs().SetValue(RevivedDamageBuff, RevivedDamageMultiplier);
}

}
