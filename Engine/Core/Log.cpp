/*
 * Sends each line to a logger that is built on first use, then raises Written, so subscribers also
 * get the lines that the print level hides.
 */
#include "Engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine::Log {

namespace {

spdlog::logger& Logger()
{
    static spdlog::logger logger = [] {
        spdlog::logger created("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        created.set_pattern("%T.%e %^%-7l%$ %v");
        return created;
    }();
    return logger;
}

spdlog::level::level_enum Translate(ELevel level)
{
    return level == ELevel::Error  ? spdlog::level::err
        : level == ELevel::Warning ? spdlog::level::warn
                                   : spdlog::level::info;
}

}

void Write(ELevel level, std::string_view message)
{
    // The message is passed as finished text, not as a format string, so braces in it print as
    // they are.
    Logger().log(Translate(level), message);
    Written.Raise(level, message);
}

void SetPrintLevel(ELevel level)
{
    Logger().set_level(Translate(level));
}

}
