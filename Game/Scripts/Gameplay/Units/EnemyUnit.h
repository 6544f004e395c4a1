#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/EnemyBehavior.h"
#include "Game/Scripts/Gameplay/Units/EnemyLife.h"
#include "Game/Scripts/Gameplay/Units/Unit.h"
#include "Game/Scripts/Gameplay/Units/UnitSimpleBuffs.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Game::Scripts::Sounds {
class ISoundPlayer;
}
namespace Game::Scripts::Gameplay::Units::Components {
class UnitDrop;
class UnitStatusEffects;
class UnitTargetSearch;
}
namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {
class EnemyAbilityUser;
}

namespace Game::Scripts::Gameplay::Units {

class PlayerUnit;

/// A zombie. The object is pooled and lives many lives, each set up by the EnemyFactory; keep one through EnemyLife.
/// In each step it finds or loses its target, hurts it by touch, and runs an ability or one of its two behaviours.
class EnemyUnit final : public Unit {
public:
    void Describe(Fields& fields) override;

    bool GetIsValidAttackTarget() const override;
    void InitializeUnit() override;
    void UpdateUnit(float deltaTime) override;
    void DisposeUnit() override;
    void OnDeath() override;

    UnitDrop& Drop() const { return *_drop; }
    UnitStatusEffects& StatusEffects() const { return *_statusEffects; }
    EnemyAbilityUser& AbilityUser() const { return *_abilityUser; }
    UnitTargetSearch& TargetSearch() const { return *_targetSearch; }
    UnitSimpleBuffs& SimpleBuffs() { return _simpleBuffs; }
    /// Null outside a life.
    EnemyModel* Model() const;
    bool HasTarget() const { return _targets && !_targets->empty(); }

    void SetModel(Template<EnemyModel> modelTemplate);
    void SetBehavior(std::unique_ptr<EnemyBehavior> noTarget, std::unique_ptr<EnemyBehavior> hasTarget);
    /// Even then, only some enemies grunt.
    void EnableGrunting(bool canGrunt);
    /// Without its behaviour an enemy only animates and updates its components.
    void EnableBehavior() { _behaviorIsActive = true; }
    void DisableBehavior() { _behaviorIsActive = false; }
    void SetTargets(std::vector<Ref<Unit>> targets) { _targets = std::move(targets); }
    void SetContactDamage(float damage) { _contactDamage = damage; }
    void SetUseAbilitiesWhilePassive(bool use) { _useAbilitiesWhilePassive = use; }
    /// Runs at disposal in place of destroying the object.
    void OverrideDisposeBehavior(std::function<void(EnemyUnit&)> behavior) { _disposeBehavior = std::move(behavior); }

private:
    friend class EnemyLife;

    static constexpr float ContactInterval = 1;

    void OnDamageTaken(float damage);
    void UpdateTargets();
    Unit* FirstValidTarget() const;
    void DealContactDamage(Unit& target);
    void Pursue(Unit& target, float deltaTime);
    bool IsCutOffFrom(const Unit& target) const;
    void UpdateGrunt(float deltaTime);

    Ref<UnitDrop> _drop;
    Ref<UnitStatusEffects> _statusEffects;
    Ref<EnemyAbilityUser> _abilityUser;
    Ref<UnitTargetSearch> _targetSearch;
    bool _enableLogs = false;
    float _gruntVolume = 1;
    float _gruntInterval = 3;
    float _gruntingZombieChance = 0.7f;

    IGameTimeProvider* _gameTimeProvider = nullptr;
    Ref<PlayerUnit> _playerUnitReference;
    Ref<Map> _map;
    ISoundPlayer* _soundPlayer = nullptr;
    IPhysicsQuery* _physicsQuery = nullptr;

    std::uint32_t _lifeNumber = 0;
    bool _isInPlay = false;
    std::optional<std::vector<Ref<Unit>>> _targets; ///< Never set is not the same as empty: see OnDeath.
    UnitSimpleBuffs _simpleBuffs;
    Ref<EnemyModel> _model;
    float _spawnTime = 0;
    float _contactDamage = 0;
    float _contactDamageCounter = ContactInterval;
    std::unique_ptr<EnemyBehavior> _noTargetBehavior;
    std::unique_ptr<EnemyBehavior> _hasTargetBehavior;
    EnemyBehaviorContext _behaviorContext;
    bool _useAbilitiesWhilePassive = false;
    bool _behaviorIsActive = false;
    bool _canGrunt = false;
    float _timeUntilGrunt = 0;
    std::function<void(EnemyUnit&)> _disposeBehavior;
};

}
