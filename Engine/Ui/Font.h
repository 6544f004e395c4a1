#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/Texture.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

namespace Engine {

/// A typeface, made bolder, whose letters are turned into distance fields when they are first drawn. Lengths are in
/// ems.
class Font final : public Asset {
public:
    static constexpr std::string_view Extension = ".ttf";

    struct Glyph {
        Rect quad; ///< From the pen's place on the baseline; empty for a blank.
        Rect uv;
    };

    static std::unique_ptr<Font> Load(const std::filesystem::path& file);

    explicit Font(std::string fileContents);
    ~Font() override;

    float Advance(char32_t character) const;
    float CapHeight() const { return _capHeight; }

    const Glyph& GlyphOf(char32_t character) const;
    const Texture& Atlas() const { return _atlas; }
    /// The atlas's value at `spread` outside a letter's edge.
    static float FieldValueAt(float spread);
    /// How much the atlas's value rises across one of its texels.
    static float FieldSlope();

private:
    struct Face;

    Glyph Rasterise(char32_t character) const;

    std::unique_ptr<Face> _face;
    float _capHeight = 0;

    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
    mutable Texture _atlas;
    mutable Vec2i _nextPlace; ///< The atlas is filled in rows.
    mutable int _rowHeight = 0;
};

}
