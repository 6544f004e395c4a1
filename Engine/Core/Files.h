#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace Engine {

/// All bytes of a file. Throws an error that names the file when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// The file of this relative name in the first of the folders that has one; empty when none has.
std::filesystem::path FindFile(std::span<const std::filesystem::path> folders, const std::string& name);

}
