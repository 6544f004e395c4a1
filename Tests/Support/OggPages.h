#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tests {

/// Gives every page of an Ogg file the checksum of what it now holds, as far as its pages can be told apart; the rest
/// is left as it is. Worked out bit by bit rather than with the loader's table, so that each checks the other.
inline std::string WithChecksumsMended(std::string file)
{
    constexpr std::string_view Capture = "OggS";
    constexpr std::size_t Checksum = 22;
    constexpr std::size_t SegmentCount = 26;
    constexpr std::size_t HeaderSize = 27;
    for (std::size_t page = 0; page + HeaderSize <= file.size() && file.compare(page, Capture.size(), Capture) == 0;) {
        const std::size_t segments = static_cast<unsigned char>(file[page + SegmentCount]);
        if (page + HeaderSize + segments > file.size())
            break;
        std::size_t size = HeaderSize + segments;
        for (std::size_t i = 0; i < segments; ++i)
            size += static_cast<unsigned char>(file[page + HeaderSize + i]);
        if (page + size > file.size())
            break;
        file.replace(page + Checksum, 4, 4, '\0');
        std::uint32_t sum = 0;
        for (std::size_t at = page; at < page + size; ++at) {
            sum ^= std::uint32_t{static_cast<unsigned char>(file[at])} << 24;
            for (int bit = 0; bit < 8; ++bit)
                sum = sum << 1 ^ (sum >> 31 ? 0x04c11db7 : 0);
        }
        for (std::size_t i = 0; i < 4; ++i)
            file[page + Checksum + i] = static_cast<char>(sum >> (8 * i));
        page += size;
    }
    return file;
}

}
