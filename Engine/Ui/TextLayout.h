#pragma once

#include "Engine/Math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

/// Replaces the contents of `codePoints`. A malformed byte becomes U+FFFD.
void DecodeUtf8(std::string_view text, std::u32string& codePoints);

struct TextStyle {
    float size = 48; ///< Canvas units to the em.
    float minSize = 20;
    float lineSpacing = 1.2f;
    bool wrap = true;
};

/// A text broken into lines at the largest size at which it fits its room. A word is not left alone on the last line
/// when the word before it can go down with it; a line break in the text itself is kept as it is.
class TextLayout {
public:
    struct Line {
        std::size_t begin = 0; ///< Indices into Characters().
        std::size_t end = 0;
        float width = 0; ///< In ems.
    };

    void Build(std::string_view text, const Font& font, const TextStyle& style, Vec2 room);

    const std::u32string& Characters() const { return _characters; }
    const std::vector<Line>& Lines() const { return _lines; }
    float FontSize() const { return _fontSize; }
    /// In canvas units.
    Vec2 Extent() const { return _extent; }
    bool Fits() const { return _fits; }

private:
    /// False if a word had to be cut.
    bool BreakLines(const Font& font, float maxWidth, bool cutWords);
    void JoinALoneLastWord(const Font& font, float maxWidth);
    float Width(const Font& font, std::size_t begin, std::size_t end) const;

    std::u32string _characters;
    std::vector<Line> _lines;
    float _fontSize = 0;
    Vec2 _extent;
    bool _fits = true;
};

}
