#include "Engine/Rendering/Gl/TextureCache.h"

#include <glm/gtc/type_precision.hpp>

namespace Engine {
namespace {

using Pixels = std::vector<glm::u8vec4>;

constexpr int PageSize = 2048;
constexpr int PageLevels = 4;
/// Cells are aligned to, and padded by, one texel of the smallest level, so that neighbours never bleed.
constexpr int Padding = 1 << (PageLevels - 1);
constexpr int LargestPackedSide = 512;

/// `size` pixels of the image from `corner` on, with its edges drawn outwards.
Pixels Premultiplied(const Texture& image, Vec2i corner, Vec2i size)
{
    const std::span<const std::uint8_t> source = image.Pixels();
    const bool isGrey = image.Format() == Texture::EFormat::Grey;
    Pixels pixels;
    pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2i at = glm::clamp(corner + Vec2i(x, y), Vec2i(0), image.Size() - 1);
            const std::uint8_t* p = &source[(at.y * image.Size().x + at.x) * static_cast<int>(image.Format())];
            pixels.push_back(isGrey ? glm::u8vec4(p[0]) : glm::u8vec4(glm::ivec4(p[0], p[1], p[2], 255) * +p[3] / 255));
        }
    }
    return pixels;
}

void Halve(Pixels& pixels, Vec2i& size)
{
    const Vec2i half = size / 2;
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            const auto at = [&](int right, int up) {
                return glm::ivec4(pixels[(2 * y + up) * size.x + 2 * x + right]);
            };
            pixels[y * half.x + x] = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
        }
    }
    size = half;
}

}

TextureRegion TextureCache::FindSprite(const Texture& image)
{
    const auto [entry, isNew] = _sprites.try_emplace(image.Revision());
    if (isNew) {
        const bool isSmall = std::max(image.Size().x, image.Size().y) <= LargestPackedSide;
        entry->second = isSmall ? Pack(image) : UploadAlone(image, GL_CLAMP_TO_EDGE);
    }
    return entry->second;
}

TextureRegion TextureCache::FindRepeating(const Texture& image)
{
    const auto [entry, isNew] = _repeating.try_emplace(image.Revision());
    if (isNew)
        entry->second = UploadAlone(image, GL_REPEAT);
    return entry->second;
}

TextureRegion TextureCache::FindDistanceField(const Texture& field)
{
    Field& entry = _fields[&field];
    if (std::exchange(entry.revision, field.Revision()) != field.Revision()) {
        BindTexture(ETextureUnit::Picture, entry.texture);
        SetSampling(GL_LINEAR, GL_LINEAR);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, field.Size().x, field.Size().y, 0, GL_RED, GL_UNSIGNED_BYTE,
            field.Pixels().data());
    }
    return {entry.texture};
}

TextureRegion TextureCache::Pack(const Texture& image)
{
    Vec2i cell = (image.Size() + 3 * Padding - 1) / Padding * Padding;
    Shelf& shelf = ShelfFor(cell);
    const Vec2i corner = shelf.free;
    shelf.free.x += cell.x;

    // Having the context rebuild a whole page's levels would stall the frame.
    Pixels pixels = Premultiplied(image, Vec2i(-Padding), cell);
    BindTexture(ETextureUnit::Picture, shelf.page);
    for (int level = 0; level < PageLevels; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, cell.x, cell.y, GL_RGBA,
            GL_UNSIGNED_BYTE, pixels.data());
        Halve(pixels, cell);
    }
    return {shelf.page, {Vec2(corner + Padding) / Vec2(PageSize), Vec2(image.Size()) / Vec2(PageSize)}};
}

TextureCache::Shelf& TextureCache::ShelfFor(Vec2i cell)
{
    for (Shelf& shelf : _shelves) {
        if (cell.y <= shelf.height && cell.y * 2 > shelf.height && shelf.free.x + cell.x <= PageSize)
            return shelf;
    }
    if (!_shelves.empty()) {
        const Shelf last = _shelves.back();
        if (last.free.y + last.height + cell.y <= PageSize)
            return _shelves.emplace_back(last.page, Vec2i(0, last.free.y + last.height), cell.y);
    }
    BindTexture(ETextureUnit::Picture, _textures.emplace_back());
    glTexStorage2D(GL_TEXTURE_2D, PageLevels, GL_RGBA8, PageSize, PageSize);
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    return _shelves.emplace_back(_textures.back(), Vec2i(), cell.y);
}

TextureRegion TextureCache::UploadAlone(const Texture& image, GLint wrap)
{
    BindTexture(ETextureUnit::Picture, _textures.emplace_back());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Size().x, image.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
        Premultiplied(image, {}, image.Size()).data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, wrap);
    return {_textures.back()};
}

}
