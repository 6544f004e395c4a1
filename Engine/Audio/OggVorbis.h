#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Reads mono and stereo Ogg Vorbis files from memory, on any thread. A damaged file is an exception.
namespace Engine::OggVorbis {

struct Samples {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> values; ///< The channels in turn.
};

/// Walks the container without setting up a decoder, which takes far longer. It finds a file that is cut short, is
/// not a sound, fails a page's checksum or has comments that would crash the decoder, but not damage that only
/// decoding shows.
double MeasureSeconds(std::string_view file);
/// Takes only a file that MeasureSeconds has passed, since the decoder trusts what it reads.
Samples Decode(std::string_view file);

}
