/*
 * Tiles equally sized RGBA pictures into a grid and writes it as one or more PNG pages. Save cuts
 * the collected pictures into runs that fit a page, and Page copies each run into one texture, a
 * line of pixels at a time. The first picture's size sets the cell for the rest, so mixed sizes
 * must not be added.
 */
#include "Tools/Playtest/Gallery/ContactSheet.h"

#include <fmt/core.h>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int TallestPage = 2000;
constexpr int Channels = 4;

// In bytes, for a picture of four channels with no padding between its lines.
std::size_t OffsetOf(const Texture& picture, Vec2i pixel)
{
    return static_cast<std::size_t>(pixel.y * picture.Size().x + pixel.x) * Channels;
}

}

ContactSheet::ContactSheet(int columns)
    : _columns(columns)
{
}

int ContactSheet::Save(const std::filesystem::path& name) const
{
    if (_pictures.empty())
        return 0;
    // Pictures 240 high in 8 columns give 2000 / 240 = 8 rows, so 64 a page. One taller than 2000
    // still gets a row.
    const std::size_t perPage = _columns * std::max(1, TallestPage / _pictures.front().Size().y);
    int pages = 0;
    for (std::span<const Texture> rest = _pictures; !rest.empty();) {
        const std::size_t count = std::min(perPage, rest.size());
        ++pages;
        const std::string number = _pictures.size() > perPage ? fmt::format("-{}", pages) : "";
        Page(rest.first(count)).SavePng(name.string() + number + ".png");
        rest = rest.subspan(count);
    }
    return pages;
}

Texture ContactSheet::Page(std::span<const Texture> pictures) const
{
    const Vec2i cell = pictures.front().Size();
    const int count = static_cast<int>(pictures.size());
    // Rounds up: 10 pictures in 8 columns need (10 + 7) / 8 = 2 rows.
    const int rows = (count + _columns - 1) / _columns;
    Texture page(cell * Vec2i(_columns, rows), Texture::EFormat::Rgba);
    const std::span<std::uint8_t> pixels = page.EditPixels();
    for (int i = 0; i < count; ++i) {
        // Pixel lines count from the bottom, so the first row of pictures gets the highest y.
        const Vec2i corner = cell * Vec2i(i % _columns, rows - 1 - i / _columns);
        for (int y = 0; y < cell.y; ++y) {
            std::copy_n(&pictures[i].Pixels()[OffsetOf(pictures[i], {0, y})], cell.x * Channels,
                &pixels[OffsetOf(page, corner + Vec2i(0, y))]);
        }
    }
    return page;
}

Texture ContactSheet::Shrunk(const Texture& picture, int factor)
{
    // The division drops a remainder, so up to factor - 1 pixels at the far edges are left out.
    Texture small(picture.Size() / factor, Texture::EFormat::Rgba);
    const std::span<std::uint8_t> pixels = small.EditPixels();
    for (int y = 0; y < small.Size().y; ++y) {
        for (int x = 0; x < small.Size().x; ++x) {
            for (int channel = 0; channel < Channels; ++channel) {
                int sum = 0;
                for (int i = 0; i < factor * factor; ++i)
                    sum += picture.Pixels()[OffsetOf(picture, Vec2i(x, y) * factor + Vec2i(i % factor, i / factor))
                        + channel];
                pixels[OffsetOf(small, {x, y}) + channel] = static_cast<std::uint8_t>(sum / (factor * factor));
            }
        }
    }
    return small;
}

}
