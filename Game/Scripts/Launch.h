#pragma once

#include "Engine/Scene/TypeRegistry.h"
#include "Game/Scripts/Game.h"

#include <string>
#include <vector>

namespace Game::Scripts {

/// Adds every class of the game; it is the runtime's `registerTypes`.
void RegisterTypes(TypeRegistry& types);

/// Starts the game in the running runtime: builds the project's container and asks for the first scene.
void Launch(const std::string& firstScene = "Boot");
/// The data files that Launch reads first, the most urgent first; for the runtime's `prefetch`.
std::vector<std::string> LaunchData(const std::string& firstScene = "Boot");

}
