/*
 * Turns UTF-8 text into lines of code points at the largest tried size that fits a room. Build
 * decodes the text once, then breaks it afresh at each smaller size until it fits or the smallest
 * size is reached. Widths are kept in ems, so the room is divided by the font size and the glyph
 * advances stay as they are. Lines are index ranges into the decoded characters, which the next
 * Build replaces.
 */
#include "Engine/Ui/TextLayout.h"

#include "Engine/Ui/Font.h"

#include <bit>

namespace Engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr float ShrinkStep = 0.96f;

}

void DecodeUtf8(std::string_view text, std::u32string& codePoints)
{
    codePoints.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the length: E2 82 AC starts with three, so the value grows
        // from 2 to 0x82 to 0x20AC. ASCII has none and keeps its seven bits; exactly one marks a
        // stray continuation byte.
        const int length = std::countl_one(lead);
        char32_t codePoint = lead & (0x7F >> length);
        int missing = length - 1;
        // Stops before a byte that is no continuation, so a truncated sequence costs one U+FFFD
        // and the next character survives.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            codePoint = codePoint << 6 | (text[i++] & 0x3F);
        codePoints.push_back(length == 1 || length > 4 || missing > 0 ? Replacement : codePoint);
    }
}

void TextLayout::Build(std::string_view text, const Font& font, const TextStyle& style, Vec2 room)
{
    DecodeUtf8(text, _characters);
    const Vec2 limit(room.x > 0 ? room.x : Infinity, room.y > 0 ? room.y : Infinity);
    const float smallest = std::min(style.minSize, style.size);

    // The size is clamped to the smallest, so the last try runs at exactly that size, and its
    // result is kept even if it does not fit.
    for (_fontSize = style.size;; _fontSize = std::max(_fontSize * ShrinkStep, smallest)) {
        const bool isLastTry = _fontSize <= smallest;
        const bool wordsAreWhole = BreakLines(font, style.wrap ? limit.x / _fontSize : Infinity, isLastTry);
        // BreakLines leaves at least one line, even for empty text, so there is a maximum to take.
        const float width = std::ranges::max(_lines, {}, &Line::width).width;
        // Three lines at a spacing of 1.2 are 1 + 2 * 1.2 = 3.4 ems high, or 163.2 units at size
        // 48.
        _extent = Vec2(width, 1 + static_cast<float>(_lines.size() - 1) * style.lineSpacing) * _fontSize;
        _fits = wordsAreWhole && _extent.x <= limit.x && _extent.y <= limit.y;
        if (_fits || isLastTry)
            return;
    }
}

bool TextLayout::BreakLines(const Font& font, float maxWidth, bool cutWords)
{
    _lines.clear();
    bool wordsAreWhole = true;
    Line line;
    Line upToSpace; // Empty until the line has a space to break at.
    // Takes the line by value, because callers pass the very variables that it resets.
    const auto finish = [&](Line finished, std::size_t next) {
        _lines.push_back(finished);
        line = upToSpace = {next, next, 0};
    };

    while (line.end < _characters.size()) {
        const char32_t character = _characters[line.end];
        if (character == U'\n') {
            finish(line, line.end + 1);
            continue;
        }
        if (character == U' ')
            upToSpace = line;

        const float width = line.width + font.Advance(character);
        // The space is dropped and the characters after it are measured again on the new line. A
        // space at the start of a line is no place to break, as it would leave an empty line.
        if (width > maxWidth && upToSpace.end > upToSpace.begin) {
            finish(upToSpace, upToSpace.end + 1);
        } else if (width > maxWidth && cutWords && line.end > line.begin) {
            // The line holds at least one character here, so cutting always moves forward, however
            // narrow the room.
            wordsAreWhole = false;
            finish(line, line.end);
        } else {
            line = {line.begin, line.end + 1, width};
        }
    }
    _lines.push_back(line);
    JoinALoneLastWord(font, maxWidth);
    return wordsAreWhole;
}

void TextLayout::JoinALoneLastWord(const Font& font, float maxWidth)
{
    if (_lines.size() < 2)
        return;
    Line& last = _lines.back();
    Line& previous = _lines[_lines.size() - 2];
    const std::u32string_view characters(_characters);
    // A hard break leaves a newline at this index and a cut word leaves a letter; neither may be
    // joined.
    const bool wasWrapped = previous.end < characters.size() && characters[previous.end] == U' ';
    const std::u32string_view lastWord = characters.substr(last.begin, last.end - last.begin);
    if (!wasWrapped || lastWord.empty() || lastWord.find(U' ') != std::u32string_view::npos)
        return;

    // The word before begins after the previous line's last space, which must not be its first character or its last.
    const std::size_t space = characters.substr(0, previous.end).rfind(U' ');
    if (space == std::u32string_view::npos || space <= previous.begin || space + 1 == previous.end)
        return;
    // "one two" above "six" becomes "one" above "two six", provided that the longer last line
    // still fits.
    const float width = Width(font, space + 1, last.end);
    if (width > maxWidth)
        return;
    previous = {previous.begin, space, Width(font, previous.begin, space)};
    last = {space + 1, last.end, width};
}

float TextLayout::Width(const Font& font, std::size_t begin, std::size_t end) const
{
    float width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += font.Advance(_characters[i]);
    return width;
}

}
