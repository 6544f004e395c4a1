/*
 * Turns calls and their arguments into log lines; the overload with arguments logs the call
 * through the plain one first.
 */
#include "Game/Scripts/Integrations/PlatformCalls/FakePlatformCalls.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"

namespace Game::Scripts::Integrations::PlatformCalls {

namespace {

struct ArgumentText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    // Takes the int, float and string alternatives; the exact overloads above win for bool and the
    // empty argument.
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}

void FakePlatformCalls::Call(EPlatformCall call)
{
    Log::Info("[Integrations] Invoking platform call: {}", NameOf(call));
}

void FakePlatformCalls::Call(EPlatformCall call, const std::vector<PlatformArgument>& args)
{
    Call(call);
    for (const PlatformArgument& argument : args)
        Log::Info("[Integrations] Arg: {}]", std::visit(ArgumentText(), argument));
}

}
