#include "Engine/Audio/OggVorbis.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Engine::OggVorbis {

namespace {

// Offsets in a page's header, which is followed by a table of segment sizes and then by the segments.
constexpr std::size_t PageFlags = 5;
constexpr std::size_t PageFrameCount = 6;
constexpr std::size_t PageChecksum = 22;
constexpr std::size_t PageSegmentCount = 26;
constexpr std::size_t PageHeaderSize = 27;
constexpr std::uint64_t LastPageFlag = 4;

// Offsets in the identification packet, which is the first page's body.
constexpr std::size_t IdentificationChannels = 11;
constexpr std::size_t IdentificationSampleRate = 12;

// The comment packet, which is the second, starts so; then come the encoder's name and the comments, each a string
// after its length.
constexpr std::string_view CommentSignature("\x03vorbis", 7);
constexpr std::size_t NumberSize = 4;

/// The decoder needs about 150 KB for an ordinary sound; it is given twice as much until it has enough.
constexpr std::size_t LeastDecoderMemory = 256 << 10;
constexpr std::size_t MostDecoderMemory = 32 << 20;

struct Page {
    std::string_view segmentSizes; ///< A segment shorter than 255 bytes ends a packet.
    std::string_view body;
    std::uint64_t frameCount; ///< From the start of the sound.
    bool isLast;
};

void Expect(bool holds, const char* otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}

std::string_view Slice(std::string_view bytes, std::size_t offset, std::size_t size)
{
    Expect(offset + size <= bytes.size(), "the sound is cut short");
    return bytes.substr(offset, size);
}

std::uint64_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size)
{
    std::uint64_t value = 0;
    int shift = 0;
    for (const unsigned char byte : Slice(bytes, offset, size)) {
        value |= std::uint64_t{byte} << shift;
        shift += 8;
    }
    return value;
}

constexpr auto ChecksumTable = [] {
    constexpr std::uint32_t Polynomial = 0x04c11db7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            table[byte] = table[byte] << 1 ^ (table[byte] >> 31 ? Polynomial : 0);
    }
    return table;
}();

/// The checksum's own four bytes count as zeros.
std::uint32_t ChecksumOf(std::string_view page)
{
    constexpr std::string_view Zeros("\0\0\0\0", 4);
    std::uint32_t sum = 0;
    for (const std::string_view part : {page.substr(0, PageChecksum), Zeros, page.substr(PageSegmentCount)}) {
        for (const unsigned char byte : part)
            sum = sum << 8 ^ ChecksumTable[sum >> 24 ^ byte];
    }
    return sum;
}

Page TakePage(std::string_view& rest)
{
    Expect(Slice(rest, 0, 4) == "OggS", "expected an Ogg Vorbis sound");
    const std::string_view segmentSizes = Slice(rest, PageHeaderSize, LittleEndian(rest, PageSegmentCount, 1));
    std::size_t bodySize = 0;
    for (const unsigned char size : segmentSizes)
        bodySize += size;

    const std::size_t bodyStart = PageHeaderSize + segmentSizes.size();
    const Page page{segmentSizes, Slice(rest, bodyStart, bodySize), LittleEndian(rest, PageFrameCount, 8),
        (LittleEndian(rest, PageFlags, 1) & LastPageFlag) != 0};
    // The decoder skips this check, and is not to be trusted with damaged data.
    Expect(ChecksumOf(rest.substr(0, bodyStart + bodySize)) == LittleEndian(rest, PageChecksum, 4),
        "the sound is damaged");
    rest.remove_prefix(bodyStart + bodySize);
    return page;
}

/// The packet that begins on the second page, which may go on over the pages after it.
std::string CommentPacket(std::string_view file)
{
    TakePage(file);
    std::string packet;
    for (;;) {
        const Page page = TakePage(file);
        std::size_t offset = 0;
        for (const unsigned char size : page.segmentSizes) {
            packet += page.body.substr(offset, size);
            offset += size;
            if (size < 255)
                return packet;
        }
        Expect(!page.isLast, "the sound is cut short");
    }
}

/// The decoder takes the lengths in the comment packet on trust, and one that runs past the packet's end crashes it.
void CheckComments(std::string_view file)
{
    const std::string packet = CommentPacket(file);
    Expect(packet.starts_with(CommentSignature), "expected an Ogg Vorbis sound");
    std::size_t offset = CommentSignature.size();
    // A string's length, or the count of comments, which take four bytes each at least.
    const auto takeNumber = [&] {
        const std::uint64_t number = LittleEndian(packet, offset, NumberSize);
        offset += NumberSize;
        Expect(number <= packet.size() - offset, "the sound's comments are damaged");
        return number;
    };
    offset += takeNumber(); // The encoder's name.
    for (std::uint64_t comments = takeNumber(); comments > 0; --comments)
        offset += takeNumber();
}

}

double MeasureSeconds(std::string_view file)
{
    CheckComments(file);
    Page page = TakePage(file);
    Expect(page.body.starts_with("\x01vorbis"), "expected an Ogg Vorbis sound");
    const std::uint64_t channels = LittleEndian(page.body, IdentificationChannels, 1);
    const std::uint64_t sampleRate = LittleEndian(page.body, IdentificationSampleRate, 4);
    Expect(channels == 1 || channels == 2, "expected a mono or stereo sound");

    while (!page.isLast)
        page = TakePage(file);
    Expect(sampleRate > 0 && page.frameCount > 0, "the sound is empty");
    return static_cast<double>(page.frameCount) / static_cast<double>(sampleRate);
}

Samples Decode(std::string_view file)
{
    // The decoder takes all its memory from here. Left to the heap, it loses some on a damaged file, and its scratch
    // space goes on the stack at sizes that the file gives.
    std::unique_ptr<char[]> memory;
    std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> decoder(nullptr, &stb_vorbis_close);
    for (std::size_t size = LeastDecoderMemory; !decoder && size <= MostDecoderMemory; size *= 2) {
        memory = std::make_unique_for_overwrite<char[]>(size);
        const stb_vorbis_alloc buffer{memory.get(), static_cast<int>(size)};
        int error = 0;
        decoder.reset(stb_vorbis_open_memory(
            reinterpret_cast<const unsigned char*>(file.data()), static_cast<int>(file.size()), &error, &buffer));
        if (error != VORBIS_outofmem)
            break;
    }
    Expect(decoder != nullptr, "the sound cannot be decoded");

    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    Samples samples{info.channels, static_cast<int>(info.sample_rate)};
    std::array<std::int16_t, 8192> block;
    while (const int frames =
               stb_vorbis_get_samples_short_interleaved(decoder.get(), info.channels, block.data(), block.size()))
        samples.values.insert(samples.values.end(), block.begin(), block.begin() + frames * info.channels);
    Expect(!samples.values.empty(), "the sound cannot be decoded");
    return samples;
}

}
