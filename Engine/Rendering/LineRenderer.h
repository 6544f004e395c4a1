#pragma once

#include "Engine/Rendering/IDrawable.h"
#include "Engine/Scene/Component.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// A level band of even width through a list of points.
///
///     LineRenderer:
///       points: [[0, 0, 0], [0, 0, 1]]
///       loop: false
///       worldSpace: false     # local points follow the object, and the width its x scale
///       width: 0.1
///       startColor: FFFFFF    # also `endColor` (the start colour if left out) and `tint`
///       sprite: Icons/Effects/FloorDot
///       tileLength: 0.8       # world units for each repeat; 0 stretches the sprite over the line
///       scrollSpeed: 1.5      # world units a second, towards the last point
///       blend: Alpha          # also `layer`, and `onTop: true` to show through meshes
class LineRenderer final : public Component, public IDrawable {
public:
    void Describe(Fields& fields) override;

    std::span<const Vec3> Points() const { return _points; }
    void SetPoints(std::span<const Vec3> points) { _points.assign(points.begin(), points.end()); }

    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor.value_or(_startColor); }
    void SetStartColor(Color color) { _startColor = color; }
    void SetEndColor(Color color) { _endColor = color; }

    /// "_Tint" multiplies the whole line. Any other name throws.
    void SetColor(std::string_view property, Color value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawContext& context) override;

    std::vector<Vec3> _points;
    bool _loop = false;
    bool _worldSpace = false;
    float _width = 0.1f;
    Color _startColor;
    std::optional<Color> _endColor;
    Color _tint;
    float _tileLength = 0;
    float _scrollSpeed = 0;
    bool _onTop = false;
    DrawStyle _style;
};

}
