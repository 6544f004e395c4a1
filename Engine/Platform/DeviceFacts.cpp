#include "Engine/Platform/DeviceFacts.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <cstdint>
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
        const std::size_t separator = line.find(": ");
        if (line.starts_with(name) && separator != std::string::npos)
            return line.substr(separator + 2);
    }
    return {};
}

/// 64-bit FNV-1a: too short for the machine's 128-bit id to be recovered from it.
std::string Digest(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

}

DeviceFacts DeviceFacts::Query(const std::string& applicationIdentifier)
{
    utsname system{};
    uname(&system);
    const std::string machineId = FirstLine("/etc/machine-id");
    return {
        .uniqueIdentifier = Digest(applicationIdentifier + (machineId.empty() ? system.nodename : machineId)),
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
    const std::string language = locales && locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    return language == "C" || language == "POSIX" ? "" : language;
}

}
