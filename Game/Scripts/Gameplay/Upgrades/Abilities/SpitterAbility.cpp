/*
 * Drives the spitter that is part of the player's model. Activation shows it, each update turns it
 * towards the last chosen direction and fires when the interval has passed, and deactivation hides
 * it. Aiming and firing are separate: a shot leaves at once towards the enemy, and the model turns
 * after it over the following updates.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/SpitterAbility.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/EnemySearch.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr Vec3 RestingLook{1, 0, -1};
constexpr float TurnSpeed = 360; ///< Degrees a second.

ClipPlayer& SpitterOf(const AbilityContext& context)
{
    return context.Player->PlayerModel()->SpitterAbility();
}

}

void SpitterAbilityConfig::Describe(Fields& fields)
{
    AbilityConfig::Describe(fields);
    fields.Required("spitterProjectile", _spitterProjectile);
    fields.Required("shootInterval", _shootInterval);
    fields.Required("attackDistance", _attackDistance);
}

std::unique_ptr<Ability> SpitterAbilityConfig::CreateAbility() const
{
    return std::make_unique<SpitterAbility>(*this, _spitterProjectile, _shootInterval, _attackDistance);
}

SpitterAbility::SpitterAbility(
    const AbilityConfig& config, Template<> spitterProjectile, float shootInterval, float attackDistance)
    : Ability(config)
    , _spitterProjectile(spitterProjectile)
    , _shootInterval(shootInterval)
    , _attackDistance(attackDistance)
{
}

void SpitterAbility::Activate(const AbilityContext& context)
{
    SpitterOf(context).Object().SetActive(true);
    // Sets a direction to turn to before the first shot has chosen one.
    _rotateTo = LookRotation(RestingLook);
}

void SpitterAbility::UpdateAbility(const AbilityContext& context)
{
    _timer += context.DeltaTime;
    ClipPlayer& spitter = SpitterOf(context);
    // Turning is limited by time: an update of 0.02 s turns it by at most 7.2 degrees.
    spitter.Object().SetRotation(RotateTowards(spitter.Rotation(), _rotateTo, TurnSpeed * context.DeltaTime));
    if (_timer <= _lastTimeShot + _shootInterval)
        return;
    const Unit* enemy = FindClosestEnemy(context.UnitsLifetimeController, context.Player->Position(), _attackDistance);
    // The time of the last shot is left alone, so the spitter fires on the first update that finds
    // an enemy in range.
    if (!enemy)
        return;

    // Range is measured from the player, but the shot is aimed from the spitter's own position.
    const Vec3 toEnemy = enemy->Position() - spitter.Position();
    context.DamageDealer.HandTo(_spitterProjectile.Instantiate(spitter.Position(), LookRotation(toEnemy)));
    context.SoundPlayer.PlaySound("spitter_shoot", ESoundSource::Gameplay);
    spitter.Play();
    _lastTimeShot = _timer;
    // The projectile took the full direction, while the model turns to the flattened one.
    _rotateTo = LookRotation(Flatten(toEnemy));
}

void SpitterAbility::Deactivate(const AbilityContext& context)
{
    // The player can be gone before the ability ends, and the spitter is reached through the
    // player.
    if (context.Player)
        SpitterOf(context).Object().SetActive(false);
}

}
