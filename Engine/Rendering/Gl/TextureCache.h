#pragma once

#include "Engine/Rendering/Gl/GlObject.h"
#include "Engine/Rendering/Texture.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Where a picture lies in a texture of the graphics context.
struct TextureRegion {
    GLuint texture = 0;
    Rect uv{{0, 0}, {1, 1}};
};

/// Uploads pictures when they are first drawn. Sprites are packed into a few large pages with premultiplied alpha,
/// so that different ones can share a draw call.
class TextureCache {
public:
    /// A sprite larger than `largestPacked` on either side gets a texture of its own.
    explicit TextureCache(int largestPacked);

    TextureRegion FindSprite(const Texture& image);
    TextureRegion FindRepeating(const Texture& image);
    TextureRegion FindDistanceField(const Texture& field);

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        GLuint page = 0;
        Vec2i free; ///< The corner of the next cell.
        int height = 0;
    };

    struct Field {
        GlTexture texture;
        std::uint64_t revision = 0;
    };

    TextureRegion Pack(const Texture& image);
    Shelf& ShelfFor(Vec2i cell);
    TextureRegion UploadAlone(const Texture& image, GLint wrap);

    int _largestPacked;
    std::vector<GlTexture> _textures;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, TextureRegion> _sprites;   ///< By revision.
    std::unordered_map<std::uint64_t, TextureRegion> _repeating; ///< By revision.
    std::map<const Texture*, Field> _fields;
};

}
