/*
 * Loads a typeface through FreeType and builds its distance-field atlas on demand. GlyphOf
 * rasterises a character at its first request, packs it into the atlas and caches the result;
 * Advance caches widths apart from that, so measuring text draws nothing. Both share one FreeType
 * glyph slot, which each load overwrites.
 */
#include "Engine/Ui/Font.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

namespace Engine {

namespace {

constexpr int EmPixels = 64;
constexpr int FieldReach = 14; ///< Pixels from a letter's edge to where its field is 0 or 1.
constexpr Vec2i AtlasSize{2048, 1024};
constexpr float Emboldening = 0.028f; ///< Added to each side of a stroke.
constexpr float Tracking = 0.038f;    ///< Keeps the bolder letters apart.

}

struct Font::Face {
    // Releases the face along with the library, and runs before `contents` is destroyed, which the
    // face still reads.
    ~Face() { FT_Done_FreeType(library); }

    /// In font units, or null.
    const FT_Glyph_Metrics* MetricsOf(char32_t character) const
    {
        // The pointer leads into the face's shared slot, so it is good only until the next load.
        return FT_Load_Char(face, character, FT_LOAD_NO_SCALE) ? nullptr : &face->glyph->metrics;
    }
    float Ems(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    std::string contents; ///< Read in place for as long as the face lives.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file)
{
    return std::make_unique<Font>(ReadFile(file));
}

Font::Font(std::string fileContents)
    : _face(std::make_unique<Face>())
    , _atlas(AtlasSize, Texture::EFormat::Grey)
{
    Face& f = *_face;
    // Moved before its address is taken, since moving a short string can change where its bytes
    // lie.
    f.contents = std::move(fileContents);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(f.contents.data());
    if (FT_Init_FreeType(&f.library) || FT_Property_Set(f.library, "bsdf", "spread", &FieldReach))
        throw std::runtime_error("FreeType cannot make distance fields");
    if (FT_New_Memory_Face(f.library, bytes, std::ssize(f.contents), 0, &f.face) || !FT_IS_SCALABLE(f.face)
        || FT_Set_Pixel_Sizes(f.face, 0, EmPixels))
        throw std::runtime_error("expected a scalable font");
    if (const FT_Glyph_Metrics* capital = f.MetricsOf(U'H'))
        _capHeight = f.Ems(capital->horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t character) const
{
    // The entry goes in first, so a character that fails to load is remembered with an advance of
    // 0 and not tried again.
    const auto [entry, isNew] = _advances.try_emplace(character, 0.0f);
    if (isNew) {
        if (const FT_Glyph_Metrics* metrics = _face->MetricsOf(character))
            entry->second = _face->Ems(metrics->horiAdvance) + Tracking;
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character) const
{
    // Failures are cached as empty glyphs too, so a full atlas warns once per character.
    // References returned earlier stay valid as the map grows.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew)
        entry->second = Rasterise(character);
    return entry->second;
}

float Font::FieldValueAt(float spread)
{
    // The drawn edge is 0.5, and emboldening shifts the threshold outwards: a spread of 0 gives
    // 0.5 - 0.5 * 0.028 * 64 / 14 = 0.436.
    return 0.5f - 0.5f * (spread + Emboldening) * EmPixels / FieldReach;
}

float Font::FieldSlope()
{
    return 0.5f / FieldReach;
}

Font::Glyph Font::Rasterise(char32_t character) const
{
    // A field made from the bitmap is much quicker than one made from the outline, and overlapping strokes suit it.
    const FT_GlyphSlot slot = _face->face->glyph;
    if (FT_Load_Char(_face->face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || slot->bitmap.width == 0
        || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
        return {};

    const Vec2i size(slot->bitmap.width, slot->bitmap.rows);
    // A full row moves the pen down by the tallest letter in it, and the height restarts at 0 for
    // the next row.
    if (_nextPlace.x + size.x > AtlasSize.x)
        _nextPlace = {0, _nextPlace.y + std::exchange(_rowHeight, 0)};
    if (_nextPlace.y + size.y > AtlasSize.y) {
        Log::Warning("{} has no room for U+{:04X}", Path(), static_cast<unsigned>(character));
        return {};
    }
    const Vec2i place = _nextPlace;
    // The spare texel keeps filtered sampling from picking up a neighbour.
    _nextPlace.x += size.x + 1;
    _rowHeight = std::max(_rowHeight, size.y + 1);

    const std::span<std::uint8_t> pixels = _atlas.EditPixels();
    for (int row = 0; row < size.y; ++row) {
        // The rows are copied in reverse: for a height of 40, atlas row 0 takes source row 39.
        const std::uint8_t* source = slot->bitmap.buffer + (size.y - 1 - row) * slot->bitmap.pitch;
        std::copy_n(source, size.x, &pixels[(place.y + row) * AtlasSize.x + place.x]);
    }

    // The bitmap's top is measured up from the baseline, so subtracting the height gives the
    // bottom edge: 54 - 60 = -6 pixels, or about -0.094 ems. Half the tracking goes to the left,
    // which centres the letter in its widened advance.
    const Vec2 corner = Vec2(slot->bitmap_left, slot->bitmap_top - size.y) / float{EmPixels};
    return {{corner + Vec2(Tracking / 2, 0), Vec2(size) / float{EmPixels}},
        {Vec2(place) / Vec2(AtlasSize), Vec2(size) / Vec2(AtlasSize)}};
}

}
