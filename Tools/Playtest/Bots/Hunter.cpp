/*
 * Turns the enemies in view into a single wish. Fight picks a quarry, then either follows the way
 * towards it or, once it is near enough with nothing in between, circles it. Quarry and distance
 * are judged afresh at each call; only the side he circles on is carried over.
 */
#include "Tools/Playtest/Bots/Hunter.h"

#include "Engine/Core/Service.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"

namespace Playtest {

namespace {

constexpr float HuntingPull = 1.2f;
constexpr float CirclingPull = 0.6f;
constexpr float FiringShare = 0.85f; ///< Of the weapon's range: he comes this near.
constexpr float BossHealth = 2000;   ///< Whatever has as much is the one to beat.
constexpr float QuarryReach = 3;
constexpr float BulletRadius = 0.25f;
constexpr float MiddleBias = 0.6f; ///< How strongly his circles bend towards the middle, at the area's edge.

}

Hunter::Hunter(const GameView& game, Wayfinder& way)
    : _game(game)
    , _way(way)
{
}

std::optional<Wish> Hunter::Fight(const Surroundings& seen)
{
    const EnemyUnit* quarry = ChooseQuarry();
    if (!quarry)
        return std::nullopt;
    const float firingDistance = FiringShare * _game.player.Attack().CurrentWeapon()->AttackDistance;
    // For a weapon that reaches 10, he closes in to 8.5. Behind an obstacle he walks on even
    // within that distance, since standing near is no use without a clear line.
    if (_way.DistanceTo(quarry->Position()) > firingDistance || !HasClearShot(*quarry))
        return Wish{_way.Towards(quarry->Position()), HuntingPull};
    return Wish{Circle(seen, Flatten(quarry->Position())), CirclingPull};
}

const EnemyUnit* Hunter::ChooseQuarry()
{
    std::vector<const EnemyUnit*> enemies = _game.Enemies();
    // A boss sorts as if at distance 0, so it comes first however far off it is. If it cannot be
    // reached, the next in order is taken.
    std::ranges::sort(enemies, {}, [this](const EnemyUnit* enemy) {
        return enemy->Health().MaxHealth() >= BossHealth ? 0 : _way.DistanceTo(enemy->Position());
    });
    const auto quarry = std::ranges::find_if(
        enemies, [this](const EnemyUnit* enemy) { return _way.CanReach(enemy->Position(), QuarryReach); });
    return quarry == enemies.end() ? nullptr : *quarry;
}

bool Hunter::HasClearShot(const EnemyUnit& enemy) const
{
    const Vec3 line = Flatten(enemy.Position()) - _way.Position();
    return !Service<PhysicsWorld>().SphereCast(_way.Position() + Axis::Up, BulletRadius, line, Length(line),
        LayerMask::Of({"Bounds", "Car", "Breakable"}), ETriggerMode::Ignore);
}

Vec3 Hunter::Circle(const Surroundings& seen, Vec3 center)
{
    // He goes on round whichever way he is moving already.
    const Vec3 tangent = Yaw(90) * Normalized(seen.position - center);
    // At exactly 0, as when he stands still, the last side is kept.
    if (const float along = glm::dot(_game.player.Movement().Velocity(), tangent); along != 0)
        _circlingSide = std::copysign(1.0f, along);
    // In shares of the extents, this is 0 at the middle and 1 at an edge. Halfway out along one
    // axis the bend is 0.5 * 0.6 = 0.3, against a tangent of length 1.
    const Vec3 toMiddle = Flatten((seen.area.center - seen.position) / seen.area.extents);
    return Normalized(tangent * _circlingSide + toMiddle * MiddleBias);
}

}
