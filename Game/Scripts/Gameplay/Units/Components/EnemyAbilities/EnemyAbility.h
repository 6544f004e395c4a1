#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Math.h"
#include "Game/Scripts/Game.h"

#include <memory>
#include <string_view>

namespace Game::Scripts::Camerawork {
class CameraFollowWithOffset;
}
namespace Game::Scripts::Gameplay::Units {
class EnemyUnit;
class Unit;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

/// What an ability is given with each call. It holds for that call only.
struct EnemyAbilityUsageContext {
    // These need a target.
    float DistanceToTarget() const;
    Vec3 DirectionToTarget() const;
    /// Level, so that an enemy never tilts.
    Quat RotationToTarget() const;
    bool IsTargetObstructed() const;
    void TurnToTarget(float maxDegrees) const;
    /// Goes straight to the target's health, past any damage dealer.
    void HitTarget(float damage, Vec3 push) const;

    /// From where the enemy is. An empty key plays nothing.
    void PlaySound(std::string_view key) const;

    ISoundPlayer* SoundPlayer = nullptr;
    CameraFollowWithOffset* Camera = nullptr;
    EnemyUnit* Self = nullptr;
    Unit* Target = nullptr; ///< May be null in Perform and PerformAsDeathAbility.
    float DeltaTime = 0;
};

/// A timed action of one enemy, for one life. The EnemyAbilityUser decides when it begins and steps it.
class EnemyAbility {
public:
    explicit EnemyAbility(float cooldown)
        : _cooldown(cooldown)
    {
    }
    virtual ~EnemyAbility() = default;

    float Cooldown() const { return _cooldown; }
    bool IsBeingPerformed() const { return _isBeingPerformed; }

    virtual bool CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const = 0;
    virtual void BeginPerform(const EnemyAbilityUsageContext& context) = 0;
    /// One step. An ability that needs a target and has none ends.
    virtual void Perform(const EnemyAbilityUsageContext&) { }
    virtual void PerformAsDeathAbility(const EnemyAbilityUsageContext&) { }
    /// Destroys the objects that it keeps. Harmless when repeated.
    virtual void Dispose() { }

protected:
    /// Whether a timer that went from `before` to `after` has just reached `moment`.
    static bool HasReached(float before, float after, float moment) { return before < moment && moment <= after; }
    static void DestroyIfAny(const Ref<SceneObject>& object);

    bool _isBeingPerformed = false;

private:
    float _cooldown;
};

class EnemyAbilityConfig : public Config {
public:
    void Describe(Fields& fields) override;
    virtual std::unique_ptr<EnemyAbility> GenerateNewAbility() const = 0;

    float Cooldown = 0; ///< Seconds in which the enemy could use an ability and is using none.
};

}
