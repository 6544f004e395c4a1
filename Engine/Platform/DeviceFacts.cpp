/*
 * Gathers facts about the machine from Linux system files, uname and SDL. A file that cannot be
 * read gives an empty text, which becomes 0 where a number is wanted.
 */
#include "Engine/Platform/DeviceFacts.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

namespace Engine {

namespace {

std::string FirstLine(const char* file)
{
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

std::string ProcessorField(std::string_view name)
{
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        // A line reads like "cpu MHz : 2400.000", with tabs before the colon. The first match
        // wins, so the first processor listed speaks for all.
        const std::size_t separator = line.find(": ");
        if (line.starts_with(name) && separator != std::string::npos)
            return line.substr(separator + 2);
    }
    return {};
}

}

DeviceFacts DeviceFacts::Query()
{
    utsname system{};
    uname(&system);
    return {
        .model = FirstLine("/sys/devices/virtual/dmi/id/product_name"),
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .processorType = ProcessorField("model name"),
        .processorCount = SDL_GetCPUCount(),
        .processorMegahertz = std::atoi(ProcessorField("cpu MHz").c_str()),
        .memoryMegabytes = SDL_GetSystemRAM(),
    };
}

std::string QuerySystemLanguage()
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Copied before the list is freed, as the text belongs to it.
    const std::string language = locales && locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    // These name the system's default locale, not a language.
    return language == "C" || language == "POSIX" ? "" : language;
}

}
