#pragma once

#include "Game/Scripts/Launch.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Game::Scripts;

/// A running engine that knows the game's classes. Nothing is launched.
class GameTest : public EngineTest {
protected:
    GameTest() { options.registerTypes = RegisterTypes; }

    /// A service of the loaded scene or the project.
    template <class T>
    static T& Resolve()
    {
        return Service<Scene>().Services().Resolve<T>();
    }
};

}
