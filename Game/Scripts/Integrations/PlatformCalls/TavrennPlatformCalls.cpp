/*
 * Forwards two kinds of call by looking at the call and the type of its first argument together.
 */
#include "Game/Scripts/Integrations/PlatformCalls/TavrennPlatformCalls.h"

#include "Engine/Core/Log.h"
#include "Verolith/Scripts/TRManager.h"

namespace Game::Scripts::Integrations::PlatformCalls {

using Tavrenn::Verolith::TRManager;

void TavrennPlatformCalls::Call(EPlatformCall call, const std::vector<PlatformArgument>& args)
{
    if (args.empty())
        return;
    // get_if gives null for another type, so LevelFinish with an int matches neither branch.
    // Arguments after the first are not read.
    if (const bool* completed = std::get_if<bool>(&args.front()); completed && call == EPlatformCall::LevelFinish) {
        TRManager::instance->OnGameFinished(*completed);
        Log::Info("[Integrations] Tavrenn Platform Call : Game Finished {}", *completed ? "True" : "False");
    } else if (const int* level = std::get_if<int>(&args.front()); level && call == EPlatformCall::LevelStart) {
        TRManager::instance->OnGameStarted(*level);
        Log::Info("[Integrations] Tavrenn Platform Call : Game Started {}", *level);
    }
}

}
