#pragma once

#include "Engine/Scene/TypeRegistry.h"
#include "Game/Scripts/Game.h"

// The classes that data files may name, one list for each module of the game.
namespace Game::Scripts {

void RegisterFoundationTypes(TypeRegistry& types);
void RegisterWidgetTypes(TypeRegistry& types);
void RegisterSoundTypes(TypeRegistry& types);
void RegisterEffectTypes(TypeRegistry& types);
void RegisterUnitTypes(TypeRegistry& types);
void RegisterEnemyTypes(TypeRegistry& types);
void RegisterUpgradeTypes(TypeRegistry& types);
void RegisterAbilityTypes(TypeRegistry& types);
void RegisterGameplayTypes(TypeRegistry& types);
void RegisterGoalTypes(TypeRegistry& types);
void RegisterStoryTypes(TypeRegistry& types);

}
