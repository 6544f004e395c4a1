/*
 * Writes stereo float samples into a WAV file that grows while the game runs. The header is
 * rewritten after every Append, so the sizes in it match the samples written so far even if the
 * run breaks off.
 */
#include "Tools/Playtest/Play/WavWriter.h"

#include <bit>
#include <stdexcept>

namespace Playtest {

namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are written as they lie in memory");

constexpr std::uint16_t FloatFormat = 3;
constexpr std::uint16_t Channels = 2;
constexpr std::uint16_t SampleBits = 32;
constexpr std::uint16_t FrameBytes = Channels * sizeof(float);
constexpr std::uint32_t FormatBytes = 16;
// The 8 bytes of "WAVEfmt ", 4 of the format's size, 16 of the format, 4 of "data" and 4 of the
// data's size.
constexpr std::uint32_t HeaderBytesAfterSize = 36;

// Each number takes as many bytes as its type, so the types must match the header's fields.
// Arithmetic on two 16-bit values yields an int and would write four bytes.
template <class... T>
void WriteNumbers(std::ostream& file, T... numbers)
{
    (file.write(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
}

}

WavWriter::WavWriter(const std::filesystem::path& file, int sampleRate)
    : _path(file)
    , _file(file, std::ios::binary)
    , _sampleRate(static_cast<std::uint32_t>(sampleRate))
{
    WriteHeader();
}

void WavWriter::Append(std::span<const float> samples)
{
    // Needed because WriteHeader leaves the position right after the header, where new samples
    // would overwrite the first ones.
    _file.seekp(0, std::ios::end);
    _file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    _dataBytes += static_cast<std::uint32_t>(samples.size_bytes());
    WriteHeader();
}

void WavWriter::WriteHeader()
{
    _file.seekp(0) << "RIFF";
    WriteNumbers(_file, HeaderBytesAfterSize + _dataBytes);
    _file << "WAVEfmt ";
    WriteNumbers(
        _file, FormatBytes, FloatFormat, Channels, _sampleRate, _sampleRate * FrameBytes, FrameBytes, SampleBits);
    _file << "data";
    WriteNumbers(_file, _dataBytes);
    // A stream stays in its failed state, so a file that could not be opened or an earlier failed
    // write is reported here too.
    if (!_file.flush())
        throw std::runtime_error("Cannot write " + _path.string());
}

}
