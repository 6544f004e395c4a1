/*
 * Turns a sprite, or a plain colour, into shapes for the Painter. Paint settles the rectangle
 * first, fitted to the sprite's shape if asked, and then takes one of three ways: a single
 * rectangle, nine slices, or a fan of quads round the middle. Plain and radial fills cut positions
 * and UVs by the same shares and so uncover the picture bit by bit. A sliced fill instead lays the
 * whole sprite out anew in the smaller rectangle.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Painter.h"

namespace Engine {

namespace {

bool HasBorder(const Sprite& sprite)
{
    const SpriteBorder& border = sprite.Border();
    return border.left + border.bottom + border.right + border.top > 0;
}

Rect FitInside(const Rect& rect, Vec2 shape)
{
    // The smaller ratio decides, so that neither side sticks out: a 100 by 50 shape in a 200 by
    // 200 rectangle gets min(2, 4) = 2 and becomes 200 by 100, centred.
    const Vec2 size = shape * std::min(rect.size.x / shape.x, rect.size.y / shape.y);
    return {rect.Center() - size * 0.5f, size};
}

/// Where a ray from the middle of the unit square leaves it, after a share of a clockwise turn from the top.
Vec2 EdgePointAt(float turn)
{
    const Vec2 direction(std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi));
    // Dividing by the longer component stretches the circle's direction to the square's edge. An
    // eighth of a turn gives two equal components and so lands on the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Data("sprite", _sprite);
    fields.Data("borderScale", _borderScale);
    fields.Data("keepAspect", _keepAspect);
    fields.Data("fill", _fill);
    fields.Data("fillAmount", _fillAmount);
    fields.Check(_borderScale > 0, "borderScale", "a positive number");
    fields.Check(_fillAmount >= 0 && _fillAmount <= 1, "fillAmount", "a number from 0 to 1");
}

void Image::Paint(Painter& painter, const Rect& rect)
{
    if (_fillAmount <= 0)
        return;
    // Without a sprite there is no shape to keep, and keepAspect has no effect.
    const Rect whole = _sprite && _keepAspect ? FitInside(rect, _sprite->Size()) : rect;
    if (_fill == EFill::Radial) {
        PaintRadial(painter, whole);
        return;
    }

    const Vec2 share = _fill == EFill::Horizontal ? Vec2(_fillAmount, 1) : Vec2(1, _fillAmount);
    const Rect part{whole.position, whole.size * share};
    if (_sprite && HasBorder(*_sprite))
        PaintSliced(painter, part);
    else
        painter.AddRect({.sprite = _sprite}, part, {{0, 0}, share}, Color());
}

void Image::PaintSliced(Painter& painter, Rect rect) const
{
    const SpriteBorder& border = _sprite->Border();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const Vec2 borders = low + high;
    const Vec2 pixels = _sprite->Size();

    // A strip that is sliced one way only is stretched the other way, and its ends must follow to stay round.
    float scale = _borderScale;
    // The height alone sets the scale of a strip without bottom and top borders: a sprite 40 high,
    // drawn 20 high, halves its left and right ends.
    if (borders.y == 0)
        scale *= rect.size.y / pixels.y;
    else if (borders.x == 0)
        scale *= rect.size.x / pixels.x;
    for (int axis = 0; axis < 2; ++axis) {
        if (borders[axis] * scale <= rect.size[axis])
            continue;
        // Borders that need 40 units in a width of 30 shrink to 0.75. If the other axis has no
        // borders, the strip gets thinner by the same factor and moves by half the loss, so that
        // it stays centred and its ends keep their shape.
        const float squeeze = rect.size[axis] / (borders[axis] * scale);
        scale *= squeeze;
        if (const int across = 1 - axis; borders[across] == 0) {
            rect.position[across] += rect.size[across] * (1 - squeeze) / 2;
            rect.size[across] *= squeeze;
        }
    }

    // The scale is final by now. The borders fit along both axes, so the two inner cuts do not
    // cross.
    const std::array cuts{rect.position, rect.position + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array uvCuts{Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
        const Vec2 corner(lines[column].x, lines[row].y);
        return Rect{corner, Vec2(lines[column + 1].x, lines[row + 1].y) - corner};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.AddRect({.sprite = _sprite}, cell(cuts, column, row), cell(uvCuts, column, row), Color());
    }
}

void Image::PaintRadial(Painter& painter, const Rect& rect) const
{
    constexpr float Quarter = 0.25f;
    for (float from = 0; from < _fillAmount; from += Quarter) {
        // A quad covers a quarter turn at most and bends at the square's corner, an eighth of a
        // turn in. With a fill of 0.3 the second quad starts at 0.25, and both its corner and its
        // end are cut to 0.3, which leaves a triangle.
        const float corner = std::min(from + Quarter / 2, _fillAmount);
        const float to = std::min(from + Quarter, _fillAmount);
        const std::array uvs{Vec2(0.5f), EdgePointAt(from), EdgePointAt(corner), EdgePointAt(to)};
        std::array<Vec2, 4> corners;
        std::ranges::transform(uvs, corners.begin(), [&](Vec2 uv) { return rect.position + rect.size * uv; });
        painter.AddQuad({.sprite = _sprite}, corners, uvs, Color());
    }
}

}
