#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

/// Pixels in main memory, bottom row first, so that the row at v = 0 is row 0. The renderer uploads them when they
/// are first drawn and again after they have changed.
class Texture {
public:
    enum class EFormat { Grey = 1, Rgba = 4 }; ///< The value is the bytes in a pixel. Alpha is straight.

    /// All zero.
    Texture(Vec2i size, EFormat format);
    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    static Texture LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Vec2i Size() const { return _size; }
    EFormat Format() const { return _format; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// Counts as a change; do not keep the span past the frame.
    std::span<std::uint8_t> EditPixels();
    /// A grey pixel comes back as white with that alpha.
    Color PixelAt(Vec2i position) const;

    /// Different after every change, and between any two textures.
    std::uint64_t Revision() const { return _revision; }

private:
    Vec2i _size;
    EFormat _format;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _revision;
};

}
