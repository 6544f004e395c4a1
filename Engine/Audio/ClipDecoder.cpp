/*
 * Passes jobs to a worker thread and its results back, all under one mutex. A single condition
 * variable serves both the worker waiting for jobs and WaitForAll, hence notify_all.
 */
#include "Engine/Audio/ClipDecoder.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

ClipDecoder::Result Decode(const ClipDecoder::Job& job)
{
    // An exception leaving the thread would end the program, so a failure travels back as a
    // result.
    try {
        return {.clip = job.clip, .samples = OggVorbis::Decode(job.encoded)};
    } catch (const std::exception& error) {
        return {.clip = job.clip, .error = fmt::format("{}: {}", job.fileName, error.what())};
    }
}

}

ClipDecoder::ClipDecoder()
    : _thread([this](std::stop_token stop) { Work(stop); })
{
}

void ClipDecoder::Add(Job job)
{
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    ++_unfinishedCount;
    _changed.notify_all();
}

void ClipDecoder::WaitForAll()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinishedCount == 0; });
}

std::vector<ClipDecoder::Result> ClipDecoder::TakeResults()
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_results, {});
}

void ClipDecoder::Work(std::stop_token stop)
{
    std::unique_lock lock(_mutex);
    // On a stop request the wait still returns true if jobs are left, so the second test is what
    // abandons them.
    while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        const auto shortest = std::ranges::min_element(_jobs, {}, [](const Job& job) { return job.encoded.size(); });
        const Job job = std::move(*shortest);
        _jobs.erase(shortest);

        // Decoding works on a job moved out of the list, so others can add and take meanwhile.
        lock.unlock();
        Result result = Decode(job);
        lock.lock();

        _results.push_back(std::move(result));
        // Lowered only once the result is in, so WaitForAll covers the job being decoded.
        --_unfinishedCount;
        _changed.notify_all();
    }
}

}
