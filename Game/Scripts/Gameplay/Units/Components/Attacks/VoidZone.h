#pragma once

#include "Engine/Rendering/WireShapes.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IUnitLifetimeBindable.h"
#include "Game/Scripts/Gameplay/Units/EnemyLife.h"

#include <vector>

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}
namespace Game::Scripts::Utils::PhysicsUtils {
class IPhysicsQuery;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// An area that grows, hurts and pushes the units in it at set times, shrinks and ends: a blast or a pool. It owns
/// its object's scale, and its reach is `radius` times that scale. The scale follows its target with a lag of about
/// 0.2 s, so a blast, which must reach far at once, starts at scale 1 and has no `scaleUpTime`.
///
///     VoidZone: {lifetime: 2, radius: 2.5, damage: 40, enemyMask: [EnemyUnits], tickTimestamps: [0.05], pushPower: 8}
class VoidZone final : public Component,
                       public ICustomDamageDealerReceiver,
                       public IUnitLifetimeBindable,
                       public IWireShapes {
public:
    void Describe(Fields& fields) override;

    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }
    void BindToUnitLifetime(Unit& unit) override;

    /// How far it reaches when fully grown.
    float Radius() const { return _radius; }
    LayerMask EnemyMask() const { return _enemyMask; }
    /// Whether a damage tick is still to come.
    bool IsDangerous() const { return _constantTickInterval > 0 || _currentTick < _tickTimestamps.size(); }

private:
    void Start() override;
    void DrawWireShapes(WireShapes& shapes) const override;

    void Tick(float deltaTime);
    bool TakeDamageTick(float previousTime);
    void Hit(Unit& unit);
    bool HasLostItsUnit() const;
    float TargetScale(float life) const;
    float Reach() const { return _radius * Object().LocalScale().x; }

    float _lifetime = 0;
    float _radius = 0;
    float _damage = 0;
    bool _allowBindToUnitLifetime = false;
    float _lifetimeIfBoundToUnitAndUnitIsDead = 0;
    LayerMask _enemyMask;
    std::vector<float> _tickTimestamps; ///< Ascending.
    float _constantTickInterval = 0;    ///< 0 for no periodic ticks.
    float _pushPower = 0;
    float _pushFalloff = 0; ///< Push lost for each unit from the centre; past zero it pulls.
    float _scaleUpTime = 0;
    float _scaleDownTime = 0;

    IPhysicsQuery* _physicsQuery = nullptr;
    IGameTimeProvider* _gameTimeProvider = nullptr;

    float _currentTime = 0;
    std::size_t _currentTick = 0;
    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
    bool _boundToUnitLifetime = false;
    Ref<Unit> _unit;
    EnemyLife _enemyLife; ///< Set in place of `_unit` for an enemy, whose object outlives it.
    float _scaleVelocity = 0;
};

}
