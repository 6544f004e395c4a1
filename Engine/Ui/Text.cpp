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
    _characterColors.clear();
    if (text == _text)
        return;
    _text = text;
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
    LayoutIn(rect.size);
    // Coat by coat, so that no letter's outline covers its neighbour.
    if (_shadow != 0)
        PaintCoat(painter, rect, {.spread = _outline, .drop = _shadow});
    if (_outline > 0)
        PaintCoat(painter, rect, {.spread = _outline});
    PaintCoat(painter, rect, {.isLetters = true});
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

void Text::PaintCoat(Painter& painter, const Rect& rect, const Coat& coat) const
{
    const DrawStyle style{.distanceField = &_font->Atlas(), .edge = Font::FieldValueAt(coat.spread)};
    const float size = _layout.FontSize();
    const Vec2 align = PointOf(_align);
    const float top = rect.Max().y - (rect.size.y - _layout.Extent().y) * (1 - align.y);

    // Capitals stand in the middle of each line's em.
    Vec2 pen(0, top - size * ((1 + _font->CapHeight()) / 2 + coat.drop));
    for (const TextLayout::Line& line : _layout.Lines()) {
        pen.x = rect.position.x + (rect.size.x - line.width * size) * align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Engine::Color color = CharacterColor(i);
            // The dark coats fade faster than the letters, which they would otherwise show through and muddy.
            if (!coat.isLetters)
                color = _outlineColor.WithAlpha(_outlineColor.a * color.a * color.a * painter.Alpha());

            const char32_t character = _layout.Characters()[i];
            const Font::Glyph& glyph = _font->GlyphOf(character);
            painter.AddRect(style, {pen + glyph.quad.position * size, glyph.quad.size * size}, glyph.uv, color);
            pen.x += _font->Advance(character) * size;
        }
        pen.y -= _style.lineSpacing * size;
    }
}

}
