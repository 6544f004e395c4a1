#pragma once

#include "Game/Scripts/Game.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace Game::Scripts::Integrations::PlatformCalls {

enum class EPlatformCall { GameLoadingFinished, GameplayStart, GameplayStop, LevelStart, LevelFinish };

constexpr auto EnumNames(EPlatformCall)
{
    return std::array{"GameLoadingFinished", "GameplayStart", "GameplayStop", "LevelStart", "LevelFinish"};
}

using PlatformArgument = std::variant<std::monostate, bool, int, float, std::string>;

/// How the game reports its milestones and pauses to the platform that it runs on.
class IPlatformCalls {
public:
    virtual ~IPlatformCalls() = default;

    virtual void Call(EPlatformCall call) = 0;
    /// LevelStart carries the map number, LevelFinish whether the level was completed: `Call(LevelStart, {2})`.
    virtual void Call(EPlatformCall call, const std::vector<PlatformArgument>& args) = 0;
};

}
