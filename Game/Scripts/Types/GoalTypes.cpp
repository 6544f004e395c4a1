/*
 * Adds the map, goal, grabbing, interaction and hint types to the registry passed in, with one
 * call for each related group. Most entries match a header's name, but a few are found only under
 * the name of a related type.
 */
#include "Game/Scripts/Gameplay/Effects/OnFloorHints.h"
#include "Game/Scripts/Gameplay/LevelGoals/BossHealthDisplay.h"
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/LevelGoals/PlayerItemBreaker.h"
#include "Game/Scripts/Gameplay/LevelGoals/PlayerSparePartsDisplay.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Maps/MapPartLock.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItemContainer.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PickupItemInteractionZone.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PickupWeaponInteractionZone.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PlayerInteractProgressDisplay.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/UnitInteractor.h"
#include "Game/Scripts/Gameplay/UserInterface/GoalHint.h"
#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterGoalTypes(TypeRegistry& types)
{
    // MapPart has no header of its own name above, unlike Map and MapPartLock.
    types.Add<Map, MapPart, MapPartLock>();
    // The same holds for FinalGoalCar, which is listed with the goal types.
    types.Add<BossHealthDisplay, FinalGoalCar, FixAnObjectGoal>();
    types.Add<BreakableItem, PlayerItemBreaker, PlayerSparePartsDisplay>();
    types.Add<GrabItem, GrabItemContainer, UnitGrabber>();
    types.Add<PickupItemInteractionZone, PickupWeaponInteractionZone, PlayerInteractProgressDisplay, UnitInteractor>();
    // OnFloorHintRenderer is likewise without a header of its own name, and is a separate entry
    // from OnFloorHints.
    types.Add<GoalHint, OnFloorHintRenderer, OnFloorHints>();
}

}
