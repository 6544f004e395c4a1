#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Log.h"

namespace Playtest {

struct RunReport;

/// Enters in a report what the log tells: errors, warnings, and the level reports that reached the publisher.
class LogRecorder final : public Engine::Owner {
public:
    explicit LogRecorder(RunReport& report);

private:
    void OnLine(Engine::Log::ELevel level, std::string_view line);

    RunReport& _report;
};

}
