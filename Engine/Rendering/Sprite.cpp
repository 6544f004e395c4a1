/*
 * Loads a nine-slice picture and, where a data file lies beside it, margins that are checked
 * against the picture's size.
 */
#include "Engine/Rendering/Sprite.h"

#include "Engine/Core/Files.h"
#include "Engine/Scene/Fields.h"

namespace Engine {
namespace {

struct Sidecar {
    void Describe(Fields& fields)
    {
        fields.Required("border", border);
        // Entries 0 and 2 share the width, 1 and 3 the height: in a 64 by 32 picture, [10, 8, 10,
        // 8] takes 20 of 64 and 16 of 32.
        const bool fits = border[0] + border[2] <= pictureSize.x && border[1] + border[3] <= pictureSize.y;
        fields.Check(fits && border == glm::abs(border), "border", "margins that fit inside the picture");
    }

    Vec2 pictureSize;
    Vec4 border;
};

}

std::unique_ptr<Sprite> Sprite::Load(const std::filesystem::path& file)
{
    Texture image = Texture::LoadPng(file);
    // The braces zero the border, which stays so without a data file.
    Sidecar sidecar{image.Size()};
    const auto sidecarFile = std::filesystem::path(file).replace_extension(DataNode::Extension);
    if (std::filesystem::exists(sidecarFile))
        Fields::ReadInto(DataNode::Parse(ReadFile(sidecarFile), sidecarFile.string()), sidecar);
    const Vec4 border = sidecar.border;
    return std::make_unique<Sprite>(std::move(image), SpriteBorder{border[0], border[1], border[2], border[3]});
}

Sprite::Sprite(Texture image, SpriteBorder border)
    : _image(std::move(image))
    , _border(border)
{
}

}
