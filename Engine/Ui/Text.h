#pragma once

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLayout.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// UTF-8 text in its object's rectangle. It wraps at spaces and shrinks until it fits, down to `minSize`; a
/// rectangle without width or height sets no limit that way. These are the defaults:
///
///     Text: {text: "", size: 48, minSize: 20, color: FFFFFF, align: Center, wrap: true, lineSpacing: 1.2,
///            outline: 0.09, outlineColor: 1B1430, shadow: 0.06}
///
/// `outline` (0.16 at most) and the drop of the `shadow` are shares of the size; dark text on a panel sets both to 0.
/// The letters lie over all outlines and the outlines over all shadows; the colour's alpha and the alpha that the text
/// inherits fade them as one.
class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& Value() const { return _text; }
    /// Also forgets the characters' own colours.
    void SetText(std::string_view text);
    void SetOutlineColor(Engine::Color color) { _outlineColor = color; }

    /// In code points.
    std::size_t CharacterCount() const;
    Engine::Color CharacterColor(std::size_t index) const;
    /// Replaces the text's colour for one character.
    void SetCharacterColor(std::size_t index, Engine::Color color);

    /// As it lies in the current rectangle: its size after shrinking, its extent, whether it fits.
    const TextLayout& Layout();

    void Paint(Painter& painter, const Rect& rect) override;

private:
    /// A glyph where the current layout puts it.
    struct PlacedGlyph {
        Rect quad; ///< In the object's space.
        Rect uv;
        Engine::Color color;
    };

    const Font& UsedFont();
    const TextLayout& LayoutIn(Vec2 room);
    void PaintLine(Painter& painter, std::span<const PlacedGlyph> glyphs) const;

    std::string _text;
    const Font* _font = nullptr;
    TextStyle _style;
    EAnchor _align = EAnchor::Center;
    float _outline = 0.09f;
    Engine::Color _outlineColor{0.106f, 0.078f, 0.188f, 1};
    float _shadow = 0.06f;

    std::vector<std::optional<Engine::Color>> _characterColors;
    TextLayout _layout;
    std::vector<PlacedGlyph> _line; ///< The glyphs of the line being painted, kept so that painting allocates nothing.
    std::optional<Vec2> _laidOutIn; ///< Empty while the layout is stale.
};

}
