/*
 * Lays text out in a rectangle and paints it line by line from the font's distance field. Layout
 * and Paint share LayoutIn, which keeps its result until the text or the room changes. Paint moves
 * a pen along the lines and collects glyphs in _line, and PaintLine turns each of them into one
 * piece that also knows its two neighbours. The characters' own colours are looked up while
 * painting, so a new colour needs no new layout.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Font.h"
#include "Engine/Ui/Painter.h"

namespace Engine {

namespace {

constexpr const char* DefaultFont = "Fonts/Comfortaa-Bold";
constexpr float MaxOutline = 0.16f; ///< What the font's distance field reaches.

}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Data("text", _text);
    fields.Data("size", _style.size);
    fields.Data("minSize", _style.minSize);
    fields.Data("lineSpacing", _style.lineSpacing);
    fields.Data("wrap", _style.wrap);
    fields.Data("align", _align);
    fields.Data("outline", _outline);
    fields.Data("outlineColor", _outlineColor);
    fields.Data("shadow", _shadow);
    fields.Check(_style.size > 0, "size", "a positive number");
    fields.Check(_style.minSize > 0, "minSize", "a positive number");
    fields.Check(_outline >= 0 && _outline <= MaxOutline, "outline", "a share of the size from 0 to 0.16");
}

void Text::SetText(std::string_view text)
{
    // Comes before the comparison, so that setting the same text again still drops the colours.
    _characterColors.clear();
    if (text == _text)
        return;
    _text = text;
    // An empty value differs from every room, which makes the next LayoutIn build again.
    _laidOutIn.reset();
}

std::size_t Text::CharacterCount() const
{
    std::u32string characters;
    DecodeUtf8(_text, characters);
    return characters.size();
}

Color Text::CharacterColor(std::size_t index) const
{
    return index < _characterColors.size() ? _characterColors[index].value_or(Color()) : Color();
}

void Text::SetCharacterColor(std::size_t index, Engine::Color color)
{
    // The list reaches only as far as the highest index coloured so far. Entries skipped on the
    // way stay empty, and CharacterColor answers for them as it does past the end.
    if (index >= _characterColors.size())
        _characterColors.resize(index + 1);
    _characterColors[index] = color;
}

const TextLayout& Text::Layout()
{
    return LayoutIn(CanvasWalker::PlacementOf(Object()).rect.size);
}

void Text::Paint(Painter& painter, const Rect& rect)
{
    // Has to come first: the first build also loads the font, which the code below reads through
    // _font directly.
    LayoutIn(rect.size);
    const float size = _layout.FontSize();
    const Vec2 align = PointOf(_align);
    // The free height is shared out by the alignment: text 60 high in a rectangle of 100 starts 20
    // below the top when centred, and at the top itself when align.y is 1.
    const float top = rect.Max().y - (rect.size.y - _layout.Extent().y) * (1 - align.y);

    // Capitals stand in the middle of each line's em.
    Vec2 pen(0, top - size * (1 + _font->CapHeight()) / 2);
    for (const TextLayout::Line& line : _layout.Lines()) {
        // Line widths, glyph quads and advances are shares of the font size, hence the factor
        // throughout. Each line is aligned by its own width.
        pen.x = rect.position.x + (rect.size.x - line.width * size) * align.x;
        _line.clear();
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t character = _layout.Characters()[i];
            const Font::Glyph& glyph = _font->GlyphOf(character);
            // A glyph without width only moves the pen. Leaving it out also keeps PaintLine from
            // dividing by a zero width.
            if (glyph.quad.size.x > 0)
                _line.push_back(
                    {{pen + glyph.quad.position * size, glyph.quad.size * size}, glyph.uv, CharacterColor(i)});
            pen.x += _font->Advance(character) * size;
        }
        PaintLine(painter, _line);
        pen.y -= _style.lineSpacing * size;
    }
}

const Font& Text::UsedFont()
{
    if (!_font)
        _font = &Service<AssetLibrary>().Load<Font>(DefaultFont);
    return *_font;
}

const TextLayout& Text::LayoutIn(Vec2 room)
{
    if (_laidOutIn != room) {
        _layout.Build(_text, UsedFont(), _style, room);
        _laidOutIn = room;
    }
    return _layout;
}

void Text::PaintLine(Painter& painter, std::span<const PlacedGlyph> glyphs) const
{
    const DrawStyle style{.distanceField = &_font->Atlas(), .edge = Font::FieldValueAt(0)};
    // What stays the same along the line is set once; the cell, the shadow's drop in UVs and the
    // neighbours are filled in for each glyph. An outline of 0 gets a transparent colour, and the
    // shadow takes its alpha from the outline's colour.
    TextPiece piece{.slope = Font::FieldSlope(),
        .outlineEdge = Font::FieldValueAt(_outline),
        .outlineColor = _outline > 0 ? _outlineColor : _outlineColor.WithAlpha(0),
        .shadowAlpha = _shadow != 0 ? _outlineColor.a : 0};
    // Stays 0 without a visible shadow, so that the quads do not grow for nothing.
    const float drop = piece.shadowAlpha > 0 ? _shadow * _layout.FontSize() : 0;

    // A glyph's quad reaches halfway into the overlap with each neighbour's, so that the quads of a line abut. Each
    // paints its neighbours where they reach into it, and no pixel of the line is blended twice: the letters stay over
    // every outline, and the text fades as one piece.
    float left = glyphs.empty() ? 0 : glyphs.front().quad.position.x;
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        const PlacedGlyph& own = glyphs[k];
        const PlacedGlyph* before = k > 0 ? &glyphs[k - 1] : nullptr;
        const PlacedGlyph* after = k + 1 < glyphs.size() ? &glyphs[k + 1] : nullptr;
        // If this quad ends at 20 and the next begins at 16, they meet at 18, which is also where
        // the next one starts. The lower limit of left keeps the width from going negative where
        // glyphs overlap heavily; a piece of zero width is then skipped by AddTextPiece.
        const float right = after ? std::max(left, (own.quad.Max().x + after->quad.position.x) / 2) : own.quad.Max().x;

        float low = own.quad.position.y, high = own.quad.Max().y;
        for (const PlacedGlyph* neighbour : {before, after}) {
            if (neighbour) {
                // A taller neighbour would be cut off where it reaches into this quad, so the quad
                // takes the full height of all three.
                low = std::min(low, neighbour->quad.position.y);
                high = std::max(high, neighbour->quad.Max().y);
            }
        }
        // A positive drop makes room below, a negative one above: with -3 the bottom stays and the
        // top rises by 3.
        const Rect area{{left, low - std::max(drop, 0.0f)}, {right - left, high - low + std::abs(drop)}};

        const Vec2 uvPerUnit = own.uv.size / own.quad.size;
        piece.cell = own.uv;
        piece.shadowDrop = drop * uvPerUnit.y;
        for (std::size_t side = 0; side < 2; ++side) {
            const PlacedGlyph* other = side == 0 ? before : after;
            TextPiece::Glyph& neighbour = piece.neighbours[side];
            // The piece is reused from glyph to glyph, and the first and last of a line lack a
            // neighbour; without this they could keep an old one.
            neighbour = {};
            if (other) {
                neighbour.cell = other->uv;
                // Added to a UV of this glyph, it gives the UV of the same spot in the neighbour's
                // cell. The difference between the cells is corrected by the distance between the
                // quads, at this glyph's scale.
                neighbour.offset =
                    other->uv.position - own.uv.position - (other->quad.position - own.quad.position) * uvPerUnit;
                neighbour.color = other->color;
            }
        }
        // Follows the widened area and so may run past the glyph's own cell, whose bounds travel
        // along in piece.cell.
        const Rect uv{own.uv.position + (area.position - own.quad.position) * uvPerUnit, area.size * uvPerUnit};
        painter.AddTextPiece(style, area, uv, own.color, piece);
        left = right;
    }
}

}
