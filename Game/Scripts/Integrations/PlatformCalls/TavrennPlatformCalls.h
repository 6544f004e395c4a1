#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Integrations/PlatformCalls/IPlatformCalls.h"

namespace Game::Scripts::Integrations::PlatformCalls {

/// Passes the start and the finish of a level on to the publisher's root. It ignores every other call, and those
/// two when their first argument is missing or of another type.
class TavrennPlatformCalls final : public IPlatformCalls {
public:
    void Call(EPlatformCall) override { }
    void Call(EPlatformCall call, const std::vector<PlatformArgument>& args) override;
};

}
