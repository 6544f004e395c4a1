#pragma once

#include "Engine/Audio/OggVorbis.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

class AudioClip;

/// Decodes clips on a thread of its own, the shortest first, so that a tune never holds up a click.
class ClipDecoder {
public:
    struct Job {
        const AudioClip* clip; ///< Only handed back.
        std::string fileName;
        std::string encoded;
    };

    struct Result {
        const AudioClip* clip;
        OggVorbis::Samples samples;
        std::string error; ///< Names the file; empty on success.
    };

    ClipDecoder();

    void Add(Job job);
    void WaitForAll();
    std::vector<Result> TakeResults();

private:
    void Work(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::vector<Job> _jobs;
    std::vector<Result> _results;
    int _unfinishedCount = 0;
    std::jthread _thread; ///< Last, so that it is joined before the rest is destroyed.
};

}
