#pragma once

#include "Engine/Injection/Container.h"

#include <functional>
#include <string>
#include <vector>

namespace Playtest {

/// How to bring one of the game's windows onto the screen.
struct WindowRecipe {
    std::string name;
    const char* scene;
    std::function<void(Engine::Container& services)> open; ///< Called once the scene has started; may be empty.
    float seconds = 1.3f;                                  ///< Until it is photographed.
};

std::vector<WindowRecipe> WindowRecipes();

}
