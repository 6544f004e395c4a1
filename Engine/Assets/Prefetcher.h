#pragma once

#include "Engine/Assets/Asset.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

class DataNode;

/// Reads files on other threads before they are asked for. It follows the names in a data file, and in the data
/// files that those name in turn, to the files of the kinds that it has a loader for, and reads them in the order in
/// which it found them. A loader that it is given must touch no service, for it runs on any thread.
///
/// Whatever is asked for first is taken: a file that is being read is waited for, one that is not yet begun is left
/// to the asker, and none is read twice.
class Prefetcher {
public:
    using Loader = std::unique_ptr<Asset> (*)(const std::filesystem::path&);

    /// Where several folders hold a file, the first wins.
    explicit Prefetcher(std::vector<std::filesystem::path> folders);
    ~Prefetcher();

    /// Before the first Follow.
    void AddKind(std::string extension, Loader load);
    /// Starts following the data file of this name, without its extension. What was followed before is skipped.
    void Follow(const std::string& dataName);
    /// What `load` made of the file, once it is read; null if it was not begun, or was read by another loader. What
    /// the loader threw is thrown here. Either way the file is no longer read ahead.
    std::unique_ptr<Asset> Take(const std::filesystem::path& file, Loader load);

private:
    enum class EState { Queued, Reading, Read, Taken };

    struct Entry {
        EState state = EState::Queued;
        Loader load = nullptr;
        std::unique_ptr<Asset> asset;
        std::exception_ptr error;
    };

    struct Kind {
        std::string extension;
        Loader load;
    };

    void Work(std::stop_token stop);
    void Walk(const std::string& dataName, const std::stop_token& stop);
    void WalkNode(const DataNode& node, const std::stop_token& stop);
    void Notice(const std::string& name, const std::stop_token& stop);
    void StartThreads();

    const std::vector<std::filesystem::path> _folders;
    std::vector<Kind> _kinds;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::string> _toFollow;
    std::set<std::string> _followed;
    std::deque<std::filesystem::path> _toRead; ///< In the order found.
    std::map<std::filesystem::path, Entry> _entries;
    std::vector<std::jthread> _threads; ///< Last, so that they are joined before the rest is destroyed.
};

}
