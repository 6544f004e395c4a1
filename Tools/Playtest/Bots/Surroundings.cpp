/*
 * Turns one moment of the game into what a bot has to avoid: foes to keep away from, hazards on
 * the ground and walls close by. Of fills in the player's own values first, because NoteEnemy adds
 * his radius to a foe's reach. Enemies in sight then give foes, plus hazards for attacks under
 * way, and NoteHazards adds zones and projectiles before it trims the whole hazard list by
 * distance. Hazard::DistanceTo does the measuring for that and can also look ahead in time.
 */
#include "Tools/Playtest/Bots/Surroundings.h"

#include "Engine/Core/Service.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Gameplay/Maps/MapPart.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ParabolicProjectile.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PhysicalLikeParabolicProjectile.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/VoidZone.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ZombieHand.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/DashEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbilityUser.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/JumpEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/KamikazeEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/SpinEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"

namespace Playtest {

namespace {

constexpr float SightDistance = 11;
constexpr float WallSightDistance = 5.5f;

// How far a player learns to keep from each thing, in world units.
constexpr float ArmLength = 0.5f;
constexpr float BombMargin = 0.8f;
constexpr float DashHalfWidth = 0.8f;
constexpr float SplashRadius = 1.6f;
constexpr float RockRadius = 1.2f;
constexpr float HandReach = 0.9f; ///< Less than its slap, which misses whoever keeps moving.

constexpr float LandingReach = 3; ///< Times the radius of whoever lands.

// A round hazard is a line of no length, which DistanceTo treats as a single point.
Hazard Disc(Vec3 center, float radius, Vec3 velocity = {})
{
    return {Flatten(center), Flatten(center), radius, Flatten(velocity)};
}

// A dash endangers the path ahead of it, a jump the ground around its landing point, and a spin a
// disc that moves with the enemy. Other abilities, and a jump without a landing point, add
// nothing.
void NoteAnnouncedAttack(const EnemyUnit& enemy, const EnemyAbility& ability, Surroundings& seen)
{
    const Vec3 position = Flatten(enemy.Position());
    if (const auto* dash = dynamic_cast<const DashEnemyAbility*>(&ability))
        seen.hazards.push_back({position, position + Flatten(dash->PathAhead()), DashHalfWidth});
    else if (const auto* jump = dynamic_cast<const JumpEnemyAbility*>(&ability); jump && jump->LandingPoint())
        seen.hazards.push_back(Disc(*jump->LandingPoint(), enemy.UnitSize() * LandingReach));
    else if (const auto* spin = dynamic_cast<const SpinEnemyAbility*>(&ability); spin && !spin->HasStoppedSpinning())
        seen.hazards.push_back(Disc(position, spin->DamageRadius(), spin->Velocity()));
}

void NoteEnemy(const EnemyUnit& enemy, Surroundings& seen)
{
    // Reach runs from centre to centre, so both sizes count: an enemy of 0.6 and a player of 0.4
    // give 0.6 + 0.4 + 0.5 = 1.5.
    Foe foe{.position = Flatten(enemy.Position()), .reach = enemy.UnitSize() + seen.radius + ArmLength};
    // Without a target, or in the middle of an ability, the enemy keeps speed 0 and so counts as
    // not closing in.
    if (enemy.HasTarget() && !enemy.AbilityUser().IsPerformingAbility())
        foe.speed = enemy.Movement().MovementSpeed();
    for (const EnemyAbilityState& state : enemy.AbilityUser().AbilityStates()) {
        // The bomb's reach replaces the one from the sizes instead of adding to it.
        if (const auto* bomb = dynamic_cast<const KamikazeEnemyAbility*>(state.Ability.get()))
            foe.reach = bomb->ActivationDistance() + BombMargin;
        if (state.Ability->IsBeingPerformed())
            NoteAnnouncedAttack(enemy, *state.Ability, seen);
    }
    seen.foes.push_back(foe);
}

Vec3 LandingPointOf(Vec3 position, Vec3 velocity)
{
    // Solves height + rise * t - gravity * t * t / 2 = 0 for the later time. With gravity 10,
    // height 15 and an upward speed of 10, the root is that of 100 + 300, which is 20, and t = (10
    // + 20) / 10 = 3. A height below 0 counts as 0, which keeps the root real.
    const float gravity = -PhysicsWorld::Gravity.y;
    const float squaredImpactSpeed = velocity.y * velocity.y + 2 * gravity * std::max(position.y, 0.0f);
    // The height of this point leaves out the pull of gravity and means nothing until Disc
    // flattens it.
    return position + velocity * ((velocity.y + std::sqrt(squaredImpactSpeed)) / gravity);
}

void NoteHazards(int playerLayer, Surroundings& seen)
{
    const Scene& scene = Service<Scene>();
    for (const VoidZone* zone : scene.FindAll<VoidZone>()) {
        if (zone->IsRunning() && zone->IsDangerous() && zone->EnemyMask().Contains(playerLayer))
            seen.hazards.push_back(Disc(zone->Position(), zone->Radius()));
    }
    const LayerMask ownAttacks = LayerMask::Of({"PlayerAttacks"});
    for (const ParabolicProjectile* lob : scene.FindAll<ParabolicProjectile>()) {
        if (lob->IsRunning() && !ownAttacks.Contains(lob->Object().Layer()))
            seen.hazards.push_back(Disc(LandingPointOf(lob->Position(), lob->Velocity()), SplashRadius));
    }
    for (const PhysicalLikeParabolicProjectile* rock : scene.FindAll<PhysicalLikeParabolicProjectile>()) {
        // A rock gives two discs: one that travels with it now and one that waits where it will
        // come down.
        seen.hazards.push_back(Disc(rock->Position(), RockRadius, rock->Velocity()));
        seen.hazards.push_back(Disc(LandingPointOf(rock->Position(), rock->Velocity()), RockRadius));
    }
    // Has to run once all hazards are in, those of enemies included. The distance is to the edge,
    // so a zone of radius 3 centred 13 away is 10 away and stays.
    std::erase_if(
        seen.hazards, [&](const Hazard& hazard) { return hazard.DistanceTo(seen.position, 0) > SightDistance; });
}

}

float Hazard::DistanceTo(Vec3 point, float secondsAhead) const
{
    // Shifting the point back by the hazard's travel comes to the same as moving the hazard
    // forward.
    const Vec3 offset = point - from - velocity * secondsAhead;
    const Vec3 line = to - from;
    // A line of no length would divide by zero here. For a line from 0 to x = 4, radius 1 and a
    // point at x = 7, z = 4, the share is 28 / 16, clamped to 1; what remains is (3, 4), of length
    // 5, and the result is 4. Within the hazard the result is negative.
    const float along = line == Vec3(0) ? 0 : Clamp01(glm::dot(offset, line) / SquaredLength(line));
    return Length(offset - line * along) - radius;
}

Surroundings Surroundings::Of(const GameView& game)
{
    const PlayerUnit& player = game.player;
    Surroundings seen;
    seen.position = Flatten(player.Position());
    seen.speed = player.Movement().MovementSpeed() * player.Movement().TotalSpeedMultiplier();
    seen.radius = player.UnitSize();
    seen.area = game.map.Parts[game.map.GetPartThatContainPoint(seen.position)]->Bounds;

    for (const EnemyUnit* enemy : game.Enemies()) {
        if (Distance(Flatten(enemy->Position()), seen.position) < SightDistance)
            NoteEnemy(*enemy, seen);
    }
    for (const ZombieHand* hand : Service<Scene>().FindAll<ZombieHand>()) {
        // A hand is given no speed, so it counts as a foe that stays where it is.
        if (hand->IsRunning() && Distance(hand->Position(), seen.position) < SightDistance)
            seen.foes.push_back({.position = Flatten(hand->Position()), .reach = HandReach});
    }
    NoteHazards(player.Object().Layer(), seen);
    // Even on a quiet errand: a heading that runs him into the end of a wall gets him nowhere.
    seen.walls = Service<PhysicsWorld>().StaticShapes(
        {seen.position, Vec3(WallSightDistance)}, LayerMask::Of({"Bounds", "Car", "Breakable"}));
    return seen;
}

}
