/*
 * Turns PNG files into pixels with the bottom row first and back again. Both ways pass through one
 * row-flipping copy, since PNG stores the top row first. Construction and each request for
 * editable pixels draw a number from one shared counter, by which a change can be noticed without
 * comparing pixels.
 */
#include "Engine/Rendering/Texture.h"

#include "Engine/Core/Files.h"

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

/// The largest side that every device can hold.
constexpr int MaxPictureSide = 2048;

/// Pictures may be loaded on other threads.
std::uint64_t NextRevision()
{
    static std::atomic<std::uint64_t> revision = 0;
    // The atomic increment keeps two threads from getting the same number.
    return ++revision;
}

// The buffers must not overlap: of three rows, row 0 lands on row 2 before row 2 has been read.
void CopyUpsideDown(const std::uint8_t* from, std::uint8_t* to, std::size_t rowBytes, std::size_t rows)
{
    for (std::size_t row = 0; row < rows; ++row)
        std::copy_n(from + row * rowBytes, rowBytes, to + (rows - 1 - row) * rowBytes);
}

}

Texture::Texture(Vec2i size, EFormat format)
    : _size(size)
    , _format(format)
    , _pixels(static_cast<std::size_t>(size.x) * size.y * static_cast<int>(format))
    , _revision(NextRevision())
{
}

Texture Texture::LoadPng(const std::filesystem::path& file)
{
    const std::string contents = ReadFile(file);
    const auto* bytes = reinterpret_cast<const stbi_uc*>(contents.data());
    const int length = static_cast<int>(contents.size());
    Vec2i size;
    int channels = 0;
    // stb_image also reads other formats, so the PNG signature is tested first. The info call then
    // reads the size without decoding.
    if (!contents.starts_with("\x89PNG\r\n\x1a\n")
        || !stbi_info_from_memory(bytes, length, &size.x, &size.y, &channels))
        throw std::runtime_error("not a PNG picture");
    // Tested before the decoding, so that an oversized picture never has its pixels unpacked.
    if (size.x > MaxPictureSide || size.y > MaxPictureSide)
        throw std::runtime_error(fmt::format("expected a picture of at most {0} x {0} pixels", MaxPictureSide));

    // The result has four channels whatever the file holds; `channels` receives the file's own
    // count and so must not be used for the row length below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, length, &size.x, &size.y, &channels, STBI_rgb_alpha), stbi_image_free);
    if (!pixels)
        throw std::runtime_error("the PNG picture is damaged");
    Texture texture(size, EFormat::Rgba);
    CopyUpsideDown(pixels.get(), texture._pixels.data(), size.x * STBI_rgb_alpha, size.y);
    return texture;
}

void Texture::SavePng(const std::filesystem::path& file) const
{
    const int channels = static_cast<int>(_format);
    std::vector<std::uint8_t> topFirst(_pixels.size());
    CopyUpsideDown(_pixels.data(), topFirst.data(), _size.x * channels, _size.y);

    std::ofstream stream(file, std::ios::binary);
    // The callback cannot report a failure to stb. The stream remembers it, and the flush below
    // brings it out.
    const auto write = [](void* target, void* data, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(write, &stream, _size.x, _size.y, channels, topFirst.data(), 0) || !stream.flush())
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

std::span<std::uint8_t> Texture::EditPixels()
{
    // The number changes when the span is handed out, even if nothing is then written.
    _revision = NextRevision();
    return _pixels;
}

Color Texture::PixelAt(Vec2i position) const
{
    // In an RGBA picture 4 pixels wide, position (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t first = (static_cast<std::size_t>(position.y) * _size.x + position.x) * static_cast<int>(_format);
    const auto channel = [&](int index) { return static_cast<float>(_pixels.at(first + index)) / 255; };
    if (_format == EFormat::Grey)
        return Colors::White.WithAlpha(channel(0));
    return {channel(0), channel(1), channel(2), channel(3)};
}

}
