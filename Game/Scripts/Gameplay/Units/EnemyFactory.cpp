/*
 * Takes an enemy from the pool and sets on it what its config decides: model, body, mind, contact
 * damage, drop and health. The object may have lived before as another enemy, so abilities and
 * drops are cleared before they are filled. Only then does it go to the lifetime controller and
 * have its behaviour enabled. The way back is the dispose callback set here, through which
 * EnemyUnit::DisposeUnit returns the object to the pool. Spawn markers come from a pool of their
 * own.
 */
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Game/Scripts/Gameplay/GameTimeDelay.h"
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbilityUser.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/PathfindingMovement.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitTargetSearch.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"

namespace Game::Scripts::Gameplay::Units {

namespace {

constexpr float SpeedVariation = 0.05f;
constexpr float MinimalContactDamage = 1;
constexpr float NotificationTime = 4;

// EnemyUnit::UpdateUnit steps the animation with its own delta time, so automatic updates are
// turned off and the first step is taken here.
void SetUpModel(EnemyUnit& enemy, const EnemyUnitConfig& config)
{
    enemy.SetModel(config.ModelReference);
    enemy.Model()->ToggleAnimationControllerAutomaticUpdate(false);
    enemy.Model()->UpdateAnimationController(Time::Delta());
}

void SetUpBody(EnemyUnit& enemy, const EnemyUnitConfig& config)
{
    // A configured speed of 2 becomes anything from 1.9 to 2.1, so a group of one kind does not
    // move in lockstep.
    enemy.Movement().SetMovementSpeed(config.MovementSpeed * Random().Range(1 - SpeedVariation, 1 + SpeedVariation));
    // TurnTime is the time for a full turn and must not be zero: 0.5 gives 720 degrees a second.
    if (auto* movement = enemy.GetComponent<PathfindingMovement>())
        movement->SetTurnSpeed(360 / config.TurnTime);
    enemy.SetUnitRadius(config.UnitRadius);
    // The collider may differ from the radius used for unit distances; without a BodyRadius the
    // two are the same.
    if (auto* collider = enemy.GetComponent<CapsuleCollider>())
        collider->SetRadius(config.BodyRadius.value_or(config.UnitRadius));
    if (auto* body = enemy.GetComponent<PhysicsBody>())
        body->SetMass(config.UnitMass);
}

void SetUpMind(EnemyUnit& enemy, const EnemyUnitConfig& config)
{
    enemy.TargetSearch().OverrideRadius(config.TriggerRadius);
    // Behaviours draw random numbers as they are made, so the order is fixed.
    std::unique_ptr<EnemyBehavior> noTarget = config.NoTargetBehavior->CreateBehavior();
    enemy.SetBehavior(std::move(noTarget), config.HasTargetBehavior->CreateBehavior());
    enemy.SetUseAbilitiesWhilePassive(config.UseAbilitiesWhilePassive);
    enemy.EnableGrunting(config.CanGrunt);

    EnemyAbilityUser& abilityUser = enemy.AbilityUser();
    // A reused enemy still holds its abilities from the life before, and would gain a second set
    // without this.
    abilityUser.Clear();
    for (const EnemyAbilityConfig* ability : config.Abilities)
        abilityUser.AddAbility(ability->GenerateNewAbility());
    for (const EnemyAbilityConfig* ability : config.DeathAbilities)
        abilityUser.AddDeathAbility(ability->GenerateNewAbility());
}

}

EnemyFactory::EnemyFactory(Template<EnemyUnit> enemyUnitTemplate, UnitsLifetimeController& unitsLifetimeController,
    Template<UIBar> healthDisplayTemplate, Template<> notificationTemplate, IGameTimeProvider& gameTimeProvider,
    const PlayerInitialStateConfig& playerInitialStateConfig)
    : _unitsLifetimeController(unitsLifetimeController)
    , _healthDisplayTemplate(healthDisplayTemplate)
    , _notifications(nullptr, notificationTemplate)
    , _gameTimeProvider(gameTimeProvider)
    , _playerInitialStateConfig(playerInitialStateConfig)
    , _enemyPool(nullptr, enemyUnitTemplate)
{
}

EnemyUnit& EnemyFactory::Create(const EnemyUnitConfig& config, Vec3 position, bool spawnHealthView)
{
    EnemyUnit& enemy = _enemyPool.Get();
    enemy.Object().SetPosition(position);
    // The random yaw is added to the rotation left from the last life, and normalising keeps
    // rounding errors from building up over many lives.
    enemy.Object().SetRotation(glm::normalize(enemy.Rotation() * Yaw(Random().Range(0, 360))));
    enemy.Object().SetName(config.Name());
    // The callback holds this factory, so the factory must outlive the enemies it has made.
    enemy.OverrideDisposeBehavior([this](EnemyUnit& disposed) { _enemyPool.Release(disposed); });

    SetUpModel(enemy, config);
    SetUpBody(enemy, config);
    SetUpMind(enemy, config);
    enemy.SetContactDamage(
        _playerInitialStateConfig.MinimizeContactDamage ? MinimalContactDamage : config.ContactDamage);
    enemy.Drop().Clear();
    enemy.Drop().Add(config.Drop);

    UnitHealth& health = enemy.Health();
    health.SetMaxAndCurrentHealth(config.Health);
    health.SetCanBeCriticallyStruck(config.CanBeCriticallyStruck);
    if (spawnHealthView)
        health.SetDisplay(_healthDisplayTemplate.Instantiate(position), true, true, config.HealthBarHeightOffset);

    _unitsLifetimeController.AddUnit(enemy);
    enemy.EnableBehavior();
    return enemy;
}

Task<> EnemyFactory::CreateEnemySpawnNotification(Vec3 position, bool ignoreMainLoop)
{
    // Kept as a Ref because the marker may be destroyed during the wait; the check below then
    // skips the release.
    const Ref<SceneObject> marker = _notifications.Get();
    marker->SetPosition(position);
    if (ignoreMainLoop)
        co_await Delay(NotificationTime);
    else
        co_await GameTimeDelay(_gameTimeProvider, NotificationTime);
    if (marker)
        _notifications.Release(*marker);
}

}
