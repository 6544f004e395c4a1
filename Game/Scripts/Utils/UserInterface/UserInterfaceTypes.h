/*
 * Declares a registration function without including any of the widget headers.
 */
#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {

void RegisterUserInterfaceTypes(TypeRegistry& types);

}
