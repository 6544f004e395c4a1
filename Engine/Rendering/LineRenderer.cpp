/*
 * Draws a line as a flat ribbon that is rebuilt on each call of `Draw` from the current points, so
 * changed points need no further notice. The component is among the scene's drawables only while
 * it is enabled. `Draw` first measures the line in world space, then turns the distances into
 * colours and texture coordinates.
 */
#include "Engine/Rendering/LineRenderer.h"

#include "Engine/Core/Clock.h"
#include "Engine/Rendering/RenderScene.h"
#include "Engine/Rendering/Ribbon.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Fields.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

void ExpectTint(std::string_view property)
{
    if (property != "_Tint")
        throw std::invalid_argument(fmt::format("A line has no colour property \"{}\"", property));
}

}

void LineRenderer::Describe(Fields& fields)
{
    fields.Data("points", _points);
    fields.Data("loop", _loop);
    fields.Data("worldSpace", _worldSpace);
    fields.Data("width", _width);
    fields.Data("startColor", _startColor);
    fields.Data("endColor", _endColor);
    fields.Data("tint", _tint);
    fields.Data("sprite", _style.sprite);
    fields.Data("tileLength", _tileLength);
    fields.Data("scrollSpeed", _scrollSpeed);
    fields.Data("blend", _style.blend);
    fields.Data("layer", _style.layer);
    fields.Data("onTop", _onTop);
    fields.Check(_tileLength >= 0, "tileLength", "0 or more");
}

void LineRenderer::SetColor(std::string_view property, Color value)
{
    ExpectTint(property);
    _tint = value;
}

void LineRenderer::OnEnable()
{
    Service<RenderScene>().drawables.Add(*this);
}

void LineRenderer::OnDisable()
{
    Service<RenderScene>().drawables.Remove(*this);
}

void LineRenderer::Draw(DrawContext& context)
{
    if (_points.size() < 2)
        return;
    // Shared by all lines to reuse its memory, so two of them must not be drawn at the same time.
    static std::vector<RibbonPoint> ribbon;
    ribbon.clear();

    // Until the whole length is known, u holds the distance along the line.
    const float width = _worldSpace ? _width : _width * Object().Scale().x;
    float length = 0;
    // A loop visits its first point again at the end: 3 points give 4 ribbon points, and the
    // closing stretch counts towards the length.
    for (std::size_t i = 0; i < _points.size() + (_loop ? 1 : 0); ++i) {
        const Vec3 point = _points[i % _points.size()];
        const Vec3 position = _worldSpace ? point : Object().TransformPoint(point);
        length += ribbon.empty() ? 0 : Distance(ribbon.back().position, position);
        ribbon.push_back({position, width, length});
    }
    // All points coincide, and the divisions by the length below would fail.
    if (length == 0)
        return;

    DrawStyle style = _style;
    style.repeat = _tileLength > 0;
    style.depth = _onTop ? EDepth::OnTop : EDepth::Decal;
    // Whole tiles of scroll look the same, so only the remainder is kept, which stays small
    // however long the game runs.
    const float scroll = style.repeat ? std::fmod(Time::Now() * _scrollSpeed, _tileLength) : 0;
    for (RibbonPoint& point : ribbon) {
        // The colour comes first, while u is still a distance. With length 4, tiles of 0.8 and a
        // scroll of 0.2, the point at 2 gets the middle colour and then u = 1.8 / 0.8 = 2.25.
        point.color = Lerp(_startColor, EndColor(), point.u / length) * _tint;
        point.u = (point.u - scroll) / (style.repeat ? _tileLength : length);
    }
    AddRibbon(context.world, style, ribbon, Axis::Up, _loop);
}

}
