/*
 * Makes a uniquely named folder under the system's temporary directory and ties its lifetime to
 * one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Playtest {

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "stallwood-XXXXXX";
        // mkdtemp overwrites the X's in the buffer, so the name is the real path only after this
        // call.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("Cannot create " + name);
        _path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}
