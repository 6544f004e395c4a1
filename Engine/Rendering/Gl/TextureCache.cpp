#include "Engine/Rendering/Gl/TextureCache.h"

#include <glm/gtc/type_precision.hpp>

namespace Engine {
namespace {

using Pixels = std::vector<glm::u8vec4>;

constexpr int PageSize = 2048;
constexpr int PageLevels = 4;
/// Cells are aligned to, and padded by, one texel of the smallest level, so that neighbours never bleed.
constexpr int Padding = 1 << (PageLevels - 1);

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

/// Takes a level of a mipmap to the next, as the graphics context would: each texel is the blend of the level above at
/// its own centre, which is the mean of four texels where the size is even.
void Halve(Pixels& pixels, Vec2i& size)
{
    const Vec2i half = glm::max(size / 2, 1);
    Pixels result(static_cast<std::size_t>(half.x) * half.y);
    const auto texel = [&](int column, int row) { return pixels[row * size.x + column]; };
    if (size == half * 2) {
        for (int y = 0; y < half.y; ++y) {
            for (int x = 0; x < half.x; ++x) {
                const glm::ivec4 sum = glm::ivec4(texel(2 * x, 2 * y)) + glm::ivec4(texel(2 * x + 1, 2 * y))
                    + glm::ivec4(texel(2 * x, 2 * y + 1)) + glm::ivec4(texel(2 * x + 1, 2 * y + 1));
                result[y * half.x + x] = (sum + 2) / 4;
            }
        }
    } else {
        const Vec2 step = Vec2(size) / Vec2(half);
        for (int y = 0; y < half.y; ++y) {
            for (int x = 0; x < half.x; ++x) {
                const Vec2 at = (Vec2(x, y) + 0.5f) * step - 0.5f;
                const Vec2i low = glm::clamp(Vec2i(glm::floor(at)), Vec2i(0), size - 1);
                const Vec2i high = glm::min(low + 1, size - 1);
                const Vec2 weight = glm::clamp(at - Vec2(low), 0.0f, 1.0f);
                const Vec4 bottom = glm::mix(Vec4(texel(low.x, low.y)), Vec4(texel(high.x, low.y)), weight.x);
                const Vec4 top = glm::mix(Vec4(texel(low.x, high.y)), Vec4(texel(high.x, high.y)), weight.x);
                result[y * half.x + x] = glm::mix(bottom, top, weight.y) + 0.5f;
            }
        }
    }
    pixels = std::move(result);
    size = half;
}

}

TextureCache::TextureCache(int largestPacked)
    : _largestPacked(largestPacked)
{
}

TextureRegion TextureCache::FindSprite(const Texture& image)
{
    const auto [entry, isNew] = _sprites.try_emplace(image.Revision());
    if (isNew) {
        const bool isSmall = std::max(image.Size().x, image.Size().y) <= _largestPacked;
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
    // The levels are made here: a context may make them by building a shader and drawing with it, which can hold up
    // the first frame by a tenth of a second.
    Vec2i size = image.Size();
    Pixels pixels = Premultiplied(image, {}, size);
    BindTexture(ETextureUnit::Picture, _textures.emplace_back());
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (size == Vec2i(1))
            break;
        Halve(pixels, size);
    }
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, wrap);
    return {_textures.back()};
}

}
