/*
 * Saves the latest text on a worker thread, first to the main file and then to the good copy.
 * Write stores a text and raises `_requested`; the worker copies both under the mutex, writes
 * unlocked and then sets `_attempted` to the number it took. Flush waits for the two counters to
 * meet. One condition variable serves both directions, hence notify_all.
 */
#include "Engine/Storage/SettingsWriter.h"

#include "Engine/Core/ScopeExit.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace Engine {

namespace {

constexpr std::chrono::seconds RetryInterval{1};

[[noreturn]] void FailOn(const std::filesystem::path& path)
{
    throw std::system_error(errno, std::generic_category(), path.string());
}

void WriteAndSync(const std::filesystem::path& path, std::string_view text)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        FailOn(path);
    // Closes the file on a throw as well; by then the exception already holds errno.
    const ScopeExit closeFile([file] { close(file); });
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            FailOn(path);
    }
    if (fsync(file) != 0)
        FailOn(path);
}

void Replace(const std::filesystem::path& path, std::string_view text)
{
    const std::filesystem::path temporary = path.string() + ".new";
    // The text must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    WriteAndSync(temporary, text);
    std::filesystem::rename(temporary, path);
    // The rename survives a power cut only once the folder is synced too.
    if (const int folder = open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

void MoveAside(const std::filesystem::path& path)
{
    // Ends once `path` is gone. With `.damaged-1` taken, the first pass does nothing and the
    // second renames to `.damaged-2`.
    for (int number = 1; std::filesystem::exists(path); ++number) {
        const std::filesystem::path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (!std::filesystem::exists(aside))
            std::filesystem::rename(path, aside);
    }
}

}

SettingsWriter::SettingsWriter(
    std::filesystem::path file, std::filesystem::path goodCopy, std::vector<std::filesystem::path> damaged)
    : _file(std::move(file))
    , _goodCopy(std::move(goodCopy))
    , _damaged(std::move(damaged))
    , _thread(&SettingsWriter::Work, this)
{
}

SettingsWriter::~SettingsWriter()
{
    {
        const std::scoped_lock lock(_mutex);
        // The worker checks this before taking a text, so one still waiting is dropped unless
        // Flush came first.
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SettingsWriter::Write(std::string text)
{
    const std::scoped_lock lock(_mutex);
    _text = std::move(text);
    ++_requested;
    _wake.notify_all();
}

void SettingsWriter::Flush()
{
    std::unique_lock lock(_mutex);
    // After a failure the counters are equal, say 3 and 3. Raising the request to 4 wakes the
    // worker at once and makes the wait cover a fresh attempt.
    if (!_failure.empty())
        ++_requested;
    _wake.notify_all();
    _wake.wait(lock, [this] { return _attempted == _requested; });
}

std::string SettingsWriter::TakeFailure()
{
    const std::scoped_lock lock(_mutex);
    return std::exchange(_failureIsNew, false) ? _failure : "";
}

void SettingsWriter::Work()
{
    std::unique_lock lock(_mutex);
    const auto hasWork = [this] { return _stopping || _attempted != _requested; };
    for (;;) {
        // After a failure the wait also ends by timeout, and the same text is tried again without
        // a new request.
        if (_failure.empty())
            _wake.wait(lock, hasWork);
        else
            _wake.wait_for(lock, RetryInterval, hasWork);
        if (_stopping)
            return;

        // A Write during the disk work raises `_requested` past this number, so the loop runs
        // again with the newer text.
        const std::uint64_t request = _requested;
        const std::string text = _text;
        lock.unlock();
        std::string failure = TryWrite(text);
        lock.lock();

        // The same reason twice in a row is not news. `|=` keeps news that nobody has taken yet.
        _failureIsNew |= failure != _failure;
        _failure = std::move(failure);
        _attempted = request;
        _wake.notify_all();
    }
}

std::string SettingsWriter::TryWrite(const std::string& text)
{
    try {
        std::filesystem::create_directories(_file.parent_path());
        // A path is dropped only after its move succeeded, so a failed move is repeated on the
        // next attempt, still before anything is overwritten.
        for (; !_damaged.empty(); _damaged.pop_back())
            MoveAside(_damaged.back());
        Replace(_file, text);
        Replace(_goodCopy, text);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

}
