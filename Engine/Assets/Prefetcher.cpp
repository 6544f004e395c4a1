/*
 * Guesses which assets a data file will need and loads them on worker threads. Follow queues a
 * data file's name; a worker parses that file and tries each text in it as a name, which queues
 * asset files and leads on into further data files. Workers then run the loaders, and Take
 * collects the result or claims a file that is not yet begun. The queues and entries are shared
 * under one mutex, which is released during file lookups, parsing and loading.
 */
#include "Engine/Assets/Prefetcher.h"

#include "Engine/Assets/DataNode.h"
#include "Engine/Core/Files.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Engine {

namespace {

/// Leaves a core to the frame thread, and a phone's others to the rest of the system.
constexpr unsigned MaxThreads = 3;

/// Whether a text could be the name of an asset: a path inside the assets, without an extension.
bool CouldName(const std::string& text)
{
    // The parameter is unsigned char because isalnum is undefined for a negative char.
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/'; };
    // "Props/Crate" passes; "Crate", "/Props/Crate" and "Props/Crate.png" do not. Excluding dots
    // also rules out "..", and this test spares ordinary text the file lookups.
    return text.find('/') != std::string::npos && !text.starts_with('/') && std::ranges::all_of(text, isNameCharacter);
}

}

Prefetcher::Prefetcher(std::vector<std::filesystem::path> folders)
    : _folders(std::move(folders))
{
}

Prefetcher::~Prefetcher()
{
    // All are told first, so that none waits for another's read to end before it hears.
    for (std::jthread& thread : _threads)
        thread.request_stop();
}

// Workers read the kinds without the lock, so the list must not change once a thread runs.
void Prefetcher::AddKind(std::string extension, Loader load)
{
    _kinds.push_back({std::move(extension), load});
}

void Prefetcher::Follow(const std::string& dataName)
{
    const std::lock_guard lock(_mutex);
    if (!_followed.insert(dataName).second)
        return;
    _toFollow.push_back(dataName);
    if (_threads.empty())
        StartThreads();
    _changed.notify_all();
}

std::unique_ptr<Asset> Prefetcher::Take(const std::filesystem::path& file, Loader load)
{
    std::unique_lock lock(_mutex);
    // One not found yet is added, and so is never read.
    Entry& entry = _entries[file];
    // Withdrawn from the queue, so no worker starts on a file that the asker now handles.
    if (entry.state == EState::Queued)
        std::erase(_toRead, file);
    _changed.wait(lock, [&] { return entry.state != EState::Reading; });
    // The entry stays in the map as Taken, so finding the same name later does not queue the file
    // again.
    const EState state = std::exchange(entry.state, EState::Taken);
    std::unique_ptr<Asset> asset = std::move(entry.asset);
    const std::exception_ptr error = std::exchange(entry.error, {});
    // A result made by a different loader is discarded here, along with its error.
    if (state != EState::Read || entry.load != load)
        return nullptr;
    if (error)
        std::rethrow_exception(error);
    return asset;
}

void Prefetcher::StartThreads()
{
    // With 8 cores this gives 3 threads, with 2 cores 1, and also 1 where the count is unknown and
    // reported as 0.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MaxThreads + 1) - 1;
    for (unsigned i = 0; i < count; ++i)
        _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

void Prefetcher::Work(std::stop_token stop)
{
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_toFollow.empty() || !_toRead.empty(); })) {
        // Following is quick and finds what to read, so it goes first.
        if (!_toFollow.empty()) {
            const std::string name = std::move(_toFollow.front());
            _toFollow.pop_front();
            // Walk reaches Notice, which locks the same mutex, so holding it here would deadlock.
            lock.unlock();
            Walk(name, stop);
            lock.lock();
            continue;
        }

        const std::filesystem::path file = std::move(_toRead.front());
        _toRead.pop_front();
        // References into a map survive insertions, so this one stays valid while the lock is
        // released for loading.
        Entry& entry = _entries.at(file);
        entry.state = EState::Reading;
        const Loader load = entry.load;
        lock.unlock();

        std::unique_ptr<Asset> asset;
        std::exception_ptr error;
        try {
            asset = load(file);
        } catch (...) {
            // Kept for Take to rethrow; an exception leaving the thread function would terminate
            // the program.
            error = std::current_exception();
        }

        lock.lock();
        entry.asset = std::move(asset);
        entry.error = error;
        entry.state = EState::Read;
        // Idle workers and callers of Take wait on the same condition, so all are woken to let the
        // right one see its change.
        _changed.notify_all();
    }
}

void Prefetcher::Walk(const std::string& dataName, const std::stop_token& stop)
{
    const std::filesystem::path file = FindFile(_folders, dataName + std::string(DataNode::Extension));
    if (file.empty())
        return;
    // What cannot be read is left for the asker to report.
    try {
        WalkNode(DataNode::Parse(ReadFile(file), file.string()), stop);
    } catch (const std::exception&) {
    }
}

void Prefetcher::WalkNode(const DataNode& node, const std::stop_token& stop)
{
    if (stop.stop_requested())
        return;
    // Only values are tried as names, not the keys of maps; a null node is passed over.
    if (node.IsScalar())
        Notice(node.Text(), stop);
    else if (node.IsList())
        std::ranges::for_each(node.Items(), [&](const DataNode& item) { WalkNode(item, stop); });
    else if (node.IsMap())
        std::ranges::for_each(node.Entries(), [&](const DataNode& value) { WalkNode(value, stop); });
}

void Prefetcher::Notice(const std::string& name, const std::stop_token& stop)
{
    if (!CouldName(name))
        return;
    // One name can match several kinds, and each file found is queued. If two kinds lead to the
    // same file, the first added supplies the loader.
    for (const Kind& kind : _kinds) {
        const std::filesystem::path file = FindFile(_folders, name + kind.extension);
        if (file.empty())
            continue;
        const std::lock_guard lock(_mutex);
        if (const auto [entry, isNew] = _entries.try_emplace(file); isNew) {
            entry->second.load = kind.load;
            _toRead.push_back(file);
            _changed.notify_one();
        }
    }

    if (FindFile(_folders, name + std::string(DataNode::Extension)).empty())
        return;
    {
        // The set stops cycles, as when a/b names c/d and c/d names a/b. The lock ends with this
        // block because Walk comes back here.
        const std::lock_guard lock(_mutex);
        if (!_followed.insert(name).second)
            return;
    }
    Walk(name, stop);
}

}
