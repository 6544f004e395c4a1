#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Integrations/PlatformCalls/IPlatformCalls.h"

namespace Game::Scripts::Integrations::PlatformCalls {

/// Writes every platform call to the log and does nothing else.
class FakePlatformCalls final : public IPlatformCalls {
public:
    void Call(EPlatformCall call) override;
    void Call(EPlatformCall call, const std::vector<PlatformArgument>& args) override;
};

}
