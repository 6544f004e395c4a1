#pragma once

#include "Engine/Ui/Graphic.h"

#include <array>

namespace Engine {

class Sprite;

/// How an image shows a part of itself: from the left, from the bottom, or clockwise from the top.
enum class EFill { Horizontal, Vertical, Radial };

constexpr auto EnumNames(EFill)
{
    return std::array{"Horizontal", "Vertical", "Radial"};
}

/// A tinted sprite, or a plain colour without one. A sprite with a border is nine-sliced; its border shrinks by
/// itself where the rectangle is too small, and a partial fill keeps both of its ends.
///
///     Image: {sprite: Icons/Ui/PanelNavy, color: FFFFFF, borderScale: 1, blocksPointer: true}
///     Image: {sprite: Icons/Ui/Gear, keepAspect: true}
///     Image: {sprite: Icons/Ui/RingFill, fill: Radial, fillAmount: 0.25}
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(const Engine::Sprite* sprite) { _sprite = sprite; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    void PaintSliced(Painter& painter, Rect rect) const;
    void PaintRadial(Painter& painter, const Rect& rect) const;

    const Engine::Sprite* _sprite = nullptr;
    float _borderScale = 1;
    bool _keepAspect = false;
    EFill _fill = EFill::Horizontal;
    float _fillAmount = 1;
};

}
