/*
 * Works out where the player should walk to move the story on, as a direction with a pull, or
 * nothing. Combat suspends the errands, something in hand goes to the car first, and a weapon
 * within reach comes before the act's own task. The weapon errand can also be asked for
 * separately, and then combat does not rule it out. The only state kept between calls is the time
 * spent idle at the scrap pile.
 */
#include "Tools/Playtest/Bots/Errands.h"

#include "Engine/Physics/Collider.h"
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Gameplay/LevelGoals/PlayerItemBreaker.h"
#include "Game/Scripts/Gameplay/Maps/MapPart.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PickupWeaponInteractionZone.h"

namespace Playtest {

namespace {

// The order matters, as these are compared with the story's act numbers: WakeUp is 0 and FinalBoss
// 6.
enum EAct { WakeUp, GatherParts, Survive, ReturnWheel, Graveyard, Lab, FinalBoss };

constexpr float ErrandPull = 3;
constexpr float ZoneRadius = 0.8f;  ///< He stops this near to the middle of a pick-up.
constexpr float MiningGap = 0.9f;   ///< From his centre to the pile's side.
constexpr float MiningPatience = 1; ///< Seconds he stands at the pile for nothing before he steps up to it again.

bool IsPresent(const Component* thing)
{
    return thing && thing->Object().IsActive();
}

}

Errands::Errands(const GameView& game, Wayfinder& way)
    : _game(game)
    , _way(way)
{
}

std::optional<Wish> Errands::FetchWeapon()
{
    const FirstStory& story = _game.story;
    // Two acts offer a weapon; the others give null, which the presence check must reject before
    // the position is read.
    const PickupWeaponInteractionZone* weapon = story.CurrentAct() == ReturnWheel
        ? story.ReturnWheelReferences().Weapon.Get()
        : story.CurrentAct() == Graveyard ? story.GraveyardReferences().Weapon.Get()
                                          : nullptr;
    if (!IsPresent(weapon) || _game.player.Grabber().IsHolding() || !_way.CanReach(weapon->Position(), ZoneRadius))
        return std::nullopt;
    return StandOn(weapon->Position());
}

std::optional<Wish> Errands::Next(float delta)
{
    const FirstStory& story = _game.story;
    if (PlayerAbilityUser::IsActiveCombat)
        return std::nullopt;
    if (_game.player.Grabber().IsHolding())
        return GoToCar();
    if (const std::optional<Wish> weapon = FetchWeapon())
        return weapon;

    switch (story.CurrentAct()) {
    case GatherParts: return GatherScrap(delta);
    case ReturnWheel: return FetchCarPart(story.ReturnWheelReferences().ItemToGrab.Get());
    case Graveyard: return FetchCarPart(story.GraveyardReferences().ItemToDeliver.Get());
    case Lab: return FetchCarPart(story.LabReferences().ItemToDeliver.Get());
    case FinalBoss: return EnterArena();
    default: return std::nullopt;
    }
}

std::optional<Wish> Errands::GatherScrap(float delta)
{
    const PlayerItemBreaker& breaker = _game.player.Breaker();
    const BreakableItem* pile = _game.story.GatherPartsReferences().PartsSource.Get();
    // He mines until he can hold no more or the pile is gone, then takes what he has to the car.
    // With nothing collected and no pile there is no wish.
    if (IsPresent(pile) && breaker.ItemsCollectedState() < breaker.MaxItems())
        return Mine(*pile, delta);
    return breaker.ItemsCollectedState() > 0 ? std::optional(GoToCar()) : std::nullopt;
}

Wish Errands::Mine(const BreakableItem& pile, float delta)
{
    // Measured to the collider's surface and not its centre, so that the size of the pile does not
    // matter.
    if (pile.GetComponent<Collider>()->WorldShape().ClearanceOf(_way.Position()).distance > MiningGap)
        return {_way.Towards(pile.Position()), ErrandPull};

    _timeAtPile = _game.player.Breaker().IsMining() ? 0 : _timeAtPile + delta;
    // Without mining, he stands for one second and pushes towards the pile for the next, in turn:
    // at 1.5 seconds he steps up, at 2.5 he stands again. Mining sets the time back to 0, so he
    // stays where he is.
    const bool stepsUp = std::fmod(_timeAtPile, 2 * MiningPatience) > MiningPatience;
    return {stepsUp ? Normalized(Flatten(pile.Position()) - _way.Position()) : Vec3(0), ErrandPull};
}

std::optional<Wish> Errands::FetchCarPart(const GrabItem* part)
{
    // A part may lie up to 1.6 from where he can walk, twice the allowance for a weapon.
    if (!IsPresent(part) || !_way.CanReach(part->Position(), 2 * ZoneRadius))
        return std::nullopt;
    return StandOn(part->Position());
}

std::optional<Wish> Errands::EnterArena()
{
    const Bounds& arena = _game.story.BossReferences().CurrentMapPart->Bounds;
    // The car serves as the way in; the wish ends as soon as he is within the bounds of the
    // current map part.
    return arena.Contains(_game.player.Position()) ? std::nullopt : std::optional(GoToCar());
}

Wish Errands::GoToCar()
{
    return {_way.Towards(_game.goal.CarTransform().Position()), ErrandPull};
}

Wish Errands::StandOn(Vec3 place)
{
    // A zero direction with a pull is still a wish, to stay put, unlike returning nothing.
    return {_way.DistanceTo(place) > ZoneRadius ? _way.Towards(place) : Vec3(0), ErrandPull};
}

}
