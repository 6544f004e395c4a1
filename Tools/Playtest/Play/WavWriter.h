#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace Playtest {

/// Writes stereo sound to a WAV file as it comes. The samples stay floats, so one beyond full scale can be found.
class WavWriter {
public:
    WavWriter(const std::filesystem::path& file, int sampleRate);

    /// Left and right samples in turn. The file is whole after every call; throws if it cannot be written.
    void Append(std::span<const float> samples);

private:
    void WriteHeader();

    std::filesystem::path _path;
    std::ofstream _file;
    std::uint32_t _sampleRate;
    std::uint32_t _dataBytes = 0;
};

}
