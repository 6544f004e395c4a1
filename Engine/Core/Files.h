#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// All bytes of a file. Throws an error that names the file when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}
