/*
 * Loads whole files into memory and looks a name up through a list of folders; a failed read
 * throws, while a failed lookup returns an empty path.
 */
#include "Engine/Core/Files.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

namespace Engine {

std::string ReadFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), error.message()));
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here, instead of coming back with a
    // tail of zeros.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return bytes;
}

std::filesystem::path FindFile(std::span<const std::filesystem::path> folders, const std::string& name)
{
    for (const std::filesystem::path& folder : folders) {
        // A folder that is missing or cannot be read counts as not having the file, so the search
        // moves on.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / name, ignored))
            return folder / name;
    }
    return {};
}

}
