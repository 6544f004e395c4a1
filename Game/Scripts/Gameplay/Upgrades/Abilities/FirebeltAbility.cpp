/*
 * Runs a repeating cycle of burning and resting for a ring of orbs round the player. Each update
 * works out from one running timer whether the orbs burn, switches them to match, then turns the
 * ring and places it at the player's position. Stack changes add orbs to the ring, and
 * deactivation switches them off.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/FirebeltAbility.h"

#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Firebelt.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr float StartAngle = -60;
constexpr float OrbitSpeed = 70; ///< Degrees a second.

}

void FirebeltAbilityConfig::Describe(Fields& fields)
{
    AbilityConfig::Describe(fields);
    fields.Required("activeTime", ActiveTime);
    fields.Required("passiveTime", PassiveTime);
    fields.Required("firebelt", _firebelt);
    // Together with the next check this keeps the cycle length above 0, which the fmod in
    // UpdateAbility divides by.
    fields.Check(ActiveTime > 0, "activeTime", "a time above 0");
    fields.Check(PassiveTime >= 0, "passiveTime", "a time of 0 or more");
}

std::unique_ptr<Ability> FirebeltAbilityConfig::CreateAbility() const
{
    return std::make_unique<FirebeltAbility>(*this, _firebelt);
}

FirebeltAbility::FirebeltAbility(const FirebeltAbilityConfig& config, Template<Firebelt> firebeltTemplate)
    : Ability(config)
    , _firebeltAbilityConfig(config)
    , _firebeltTemplate(firebeltTemplate)
{
}

void FirebeltAbility::UpdateAbility(const AbilityContext& context)
{
    _timer += context.DeltaTime;
    // With 5 s active and 3 s passive, a timer of 14 gives phase 6, which rests, and 17 gives
    // phase 1, which burns.
    const float phase = std::fmod(_timer, _firebeltAbilityConfig.ActiveTime + _firebeltAbilityConfig.PassiveTime);
    // Out of combat the orbs burn only until the first update in which they rest. The timer runs
    // on regardless, so combat can begin in the middle of a burning phase.
    const bool isBurning = phase < _firebeltAbilityConfig.ActiveTime && (context.IsActiveCombat || !_playedAtLeastOnce);

    for (const Ref<Firebelt>& orb : _firebelts)
        orb->SetEnabled(isBurning);
    if (!isBurning) {
        _playedAtLeastOnce = true;
    } else if (!_playedOnEnableSound) {
        // Reached only on the first update of a burn, so the sound plays once and the ring starts
        // again from the same angle.
        context.SoundPlayer.PlaySound("firebelt", ESoundSource::Gameplay);
        _additionalRotation = StartAngle;
    }
    _playedOnEnableSound = isBurning;

    _additionalRotation += context.DeltaTime * OrbitSpeed;
    PlaceOrbs(context.Player->Position());
}

void FirebeltAbility::PlaceOrbs(Vec3 center)
{
    float angle = _additionalRotation;
    for (const Ref<Firebelt>& orb : _firebelts) {
        const Quat heading = Yaw(angle);
        orb->Object().SetPosition(center + heading * Axis::Forward);
        orb->Object().SetRotation(heading);
        // Even spacing over the circle: 3 stacks put the orbs 120 degrees apart.
        angle += 360.0f / static_cast<float>(Stacks);
    }
}

void FirebeltAbility::OnStackChange(const AbilityContext& context)
{
    while (std::ssize(_firebelts) < Stacks)
        _firebelts.emplace_back(_firebeltTemplate.Instantiate(context.Player->Position()));
    // Older orbs are set again too, since Deactivate leaves them in the list but inactive.
    for (const Ref<Firebelt>& orb : _firebelts) {
        orb->Object().SetActive(true);
        orb->SetCustomDamageDealer(context.DamageDealer);
    }
}

void FirebeltAbility::Deactivate(const AbilityContext&)
{
    for (const Ref<Firebelt>& orb : _firebelts) {
        if (orb)
            orb->Object().SetActive(false);
    }
}

}
