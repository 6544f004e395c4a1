/*
 * Deals damage on trigger contact until a lifetime counted on game loop ticks runs out and the
 * object destroys itself. A contact must pass the layer mask and then have an IDamageable, and
 * only after the damage is it considered for a push.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/AnimatedColliderAttack.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/IPushable.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

void AnimatedColliderAttack::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Required("mask", _mask);
    fields.Data("damage", _damage);
    fields.Data("damageType", _damageType);
    fields.Required("disposeTime", _disposeTime);
    fields.Data("pushPower", _pushPower);
}

void AnimatedColliderAttack::Start()
{
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &AnimatedColliderAttack::Tick);
}

void AnimatedColliderAttack::Tick(float deltaTime)
{
    _timer += deltaTime;
    if (_timer >= _disposeTime)
        Object().Destroy();
}

void AnimatedColliderAttack::OnTriggerEnter(Collider& other)
{
    if (!IsEnabled() || !_mask.Contains(other.Layer()))
        return;
    auto* damageable = other.GetComponent<IDamageable>();
    if (!damageable)
        return;
    _customDamageDealer->DealDamage(*damageable, _damage, _damageType);
    // The push points from this object's position to the target's; a target without IDamageable
    // never gets this far.
    if (auto* pushable = other.GetComponent<IPushable>(); pushable && _pushPower != 0)
        pushable->Push(Normalized(other.Position() - Position()) * _pushPower);
}

}
