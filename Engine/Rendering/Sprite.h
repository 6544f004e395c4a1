#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/Texture.h"

#include <filesystem>
#include <memory>

namespace Engine {

/// The margins of a nine-slice picture that do not stretch, in pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A picture from a PNG file. A YAML file of the same name beside it may give `border: [left, bottom, right, top]`.
class Sprite final : public Asset {
public:
    static constexpr std::string_view Extension = ".png";

    static std::unique_ptr<Sprite> Load(const std::filesystem::path& file);

    explicit Sprite(Texture image, SpriteBorder border = {});

    const Texture& Image() const { return _image; }
    /// In pixels.
    Vec2 Size() const { return _image.Size(); }
    const SpriteBorder& Border() const { return _border; }

private:
    Texture _image;
    SpriteBorder _border;
};

}
