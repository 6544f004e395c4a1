#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IDamageOverrideReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IPenetrationCapable.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IPushPowerOverrideReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IRicochetCapable.h"
#include "Game/Scripts/Gameplay/Units/Components/StatusEffectConfig.h"

#include <string>
#include <vector>

namespace Game::Scripts::Sounds {
class ISoundPlayer;
}
namespace Game::Scripts::Utils::PhysicsUtils {
class IPhysicsQuery;
}
namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// An object that a projectile drops on its way: `{distanceTraveled: 3, template: name}`.
struct SpawnBasedOnDistanceTraveled {
    void Describe(Fields& fields);

    float DistanceTraveled = 0;
    Engine::Template<> Template;
};

/// A bullet: a trigger that flies along its facing on game time, and hurts what it touches.
/// Its data keys are the names of the fields below.
class ForwardMovingProjectile final : public Component,
                                      public ICustomDamageDealerReceiver,
                                      public IDamageOverrideReceiver,
                                      public IPenetrationCapable,
                                      public IRicochetCapable,
                                      public IPushPowerOverrideReceiver,
                                      public IContactListener {
public:
    void Describe(Fields& fields) override;

    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }
    void OverrideDamage(float damage) override { _damage = damage; }
    void SetPenetrationCount(int count) override { _penetrationCount = count; }
    void SetRicochetCount(int count) override { _ricochetCount = count; }
    void OverridePushPower(float power) override { _pushPower = power; }

    void OnTriggerEnter(Collider& other) override;
    /// Ends the flight and leaves the trail to fade.
    void Kill();

private:
    void Start() override;
    void UpdateBullet(float deltaTime);
    /// Where on its last step it met the collider. A fast bullet is well past that by the time it is told.
    Vec3 ContactPoint(const Collider& other) const;
    void Strike(IDamageable& damageable);
    void TryApplyStatusEffect(SceneObject& target);
    bool TryRicochet(const IDamageable& justHit);
    bool TryPenetrate();
    void SpawnHitObject(Vec3 position);

    IGameTimeProvider* _gameTimeProvider = nullptr;
    IPhysicsQuery* _physicsQuery = nullptr;
    ISoundPlayer* _soundPlayer = nullptr;

    Vec3 _spawnOffset; ///< In its own axes.
    float _damage = 0;
    float _flySpeed = 0;
    float _distance = 0;
    LayerMask _mask;
    bool _killOnDamageDealt = true;
    std::vector<SpawnBasedOnDistanceTraveled> _spawnBasedOnDistanceTraveled;
    Template<> _spawnOnHit;
    bool _snapSpawnOnHitToGround = false;
    StatusEffectWithChance _statusEffectWithChance;
    bool _overrideVerticalVelocityWithCurve = true;
    Curve _verticalMovementAnimation; ///< Height above the start, over the share of the distance.
    Curve _speedModifierOverTime{1};  ///< Over the share of the distance.
    float _pushPower = 0;
    std::string _soundOnHit;
    float _ricochetTargetSearch = 5;
    Ref<SceneObject> _trailToDetach;

    float _distanceTraveled = 0; ///< As if at full speed.
    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
    float _startY = 0;
    Vec3 _lastStep;
    int _penetrationCount = 0;
    int _ricochetCount = 0;
};

}
