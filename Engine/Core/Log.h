#pragma once

#include "Engine/Core/Event.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

/// The log, on standard error. Main thread only.
namespace Engine::Log {

enum class ELevel { Info, Warning, Error };

void Write(ELevel level, std::string_view message);
/// Lines below this level are not printed; `Written` is raised for them all the same.
void SetPrintLevel(ELevel level);

/// Raised for every line.
inline Event<ELevel, std::string_view> Written;

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(ELevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(ELevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(ELevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback of the game's, logging what it throws as an error instead of letting it end the frame.
template <class Action>
void Guard(std::string_view where, Action&& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        Error("{}: {}", where, error.what());
    }
}

}
