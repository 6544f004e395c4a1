/*
 * Listens to the log from construction on, counting errors and warnings and turning the lines that
 * announce a level's start or finish into short entries of the report.
 */
#include "Tools/Playtest/Play/LogRecorder.h"

#include "Tools/Playtest/Play/RunReport.h"

namespace Playtest {

using namespace Engine;

namespace {

// The blank at the end belongs to the prefix, so that what is cut out after it starts with the
// argument itself.
constexpr std::string_view LevelStartLine = "[Integrations] Tavrenn Platform Call : Game Started ";
constexpr std::string_view LevelFinishLine = "[Integrations] Tavrenn Platform Call : Game Finished ";

}

LogRecorder::LogRecorder(RunReport& report)
    : _report(report)
{
    Log::Written.Subscribe(*this, &LogRecorder::OnLine);
}

// Only lines that are neither errors nor warnings are searched for the prefixes. A start line
// ending in "3" becomes "LevelStart(3)"; a finish line becomes "LevelFinish(true)" or
// "LevelFinish(false)".
void LogRecorder::OnLine(Log::ELevel level, std::string_view line)
{
    if (level == Log::ELevel::Error)
        ++_report.errors;
    else if (level == Log::ELevel::Warning)
        ++_report.warnings;
    else if (line.starts_with(LevelStartLine))
        _report.platformCalls.push_back(fmt::format("LevelStart({})", line.substr(LevelStartLine.size())));
    else if (line.starts_with(LevelFinishLine))
        _report.platformCalls.push_back(fmt::format("LevelFinish({})", line.ends_with("True")));
}

}
