#pragma once

#include "Tools/Playtest/Gallery/Windows.h"

namespace Playtest {

/// The publisher layer's panels. They outlive scenes, so they come after the game's windows.
std::vector<WindowRecipe> PublisherWindowRecipes(const char* scene);

}
