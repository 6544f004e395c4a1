#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

/// Replaces the settings file and its good copy on a thread of its own. Each is swapped in whole, so a crash or a
/// failure at any point leaves what was stored. A failed write is tried again until it works.
class SettingsWriter {
public:
    /// The `damaged` files are moved aside before anything is written over them.
    SettingsWriter(
        std::filesystem::path file, std::filesystem::path goodCopy, std::vector<std::filesystem::path> damaged);
    ~SettingsWriter();

    /// Supersedes any text that is not written yet.
    void Write(std::string text);
    /// Waits until the latest text is written or has failed once more.
    void Flush();
    /// Why writing fails, once for each new reason; otherwise empty.
    std::string TakeFailure();

private:
    void Work();
    /// The reason of a failure, or empty.
    std::string TryWrite(const std::string& text);

    const std::filesystem::path _file;
    const std::filesystem::path _goodCopy;
    std::vector<std::filesystem::path> _damaged; ///< The thread's alone.

    std::mutex _mutex;
    std::condition_variable _wake;
    std::string _text;
    std::uint64_t _requested = 0;
    std::uint64_t _attempted = 0;
    std::string _failure; ///< Of the last attempt.
    bool _failureIsNew = false;
    bool _stopping = false;
    std::thread _thread;
};

}
