/*
 * Drops marks behind a moving object, ages them in LateUpdate and turns them into ribbon points in
 * Draw. Disabling clears the marks, so a trail that is enabled again starts afresh at its new
 * place.
 */
#include "Engine/Particles/TrailRenderer.h"

#include "Engine/Core/Clock.h"
#include "Engine/Rendering/RenderScene.h"
#include "Engine/Rendering/Ribbon.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Fields.h"

namespace Engine {
namespace {

constexpr float MinMarkDistance = 0.05f;

}

void TrailRenderer::Describe(Fields& fields)
{
    fields.Data("time", _time);
    fields.Data("width", _width);
    fields.Data("startColor", _startColor);
    fields.Data("endColor", _endColor);
    fields.Data("sprite", _style.sprite);
    fields.Data("blend", _style.blend);
    fields.Check(_time > 0, "time", "more than 0");
}

void TrailRenderer::OnEnable()
{
    Service<RenderScene>().drawables.Add(*this);
}

void TrailRenderer::LateUpdate()
{
    for (Mark& mark : _marks)
        mark.age += Time::Delta();
    if (_marks.empty() || Distance(_marks.back().position, Position()) >= MinMarkDistance)
        _marks.push_back({Position()});

    // One expired mark stays, for the tail to slide away from.
    while (_marks.size() > 1 && _marks[1].age >= _time)
        _marks.erase(_marks.begin());
    if (_marks.size() > 1 && _marks[0].age > _time) {
        // The tail slides towards the next mark: with a time of 0.2 and ages of 0.25 and 0.15,
        // half of the gap has expired. The loop above leaves the second mark younger than the
        // time, so the divisor is above 0.
        const float expired = (_marks[0].age - _time) / (_marks[0].age - _marks[1].age);
        _marks[0] = {Lerp(_marks[0].position, _marks[1].position, expired), _time};
    }
}

void TrailRenderer::OnDisable()
{
    _marks.clear();
    Service<RenderScene>().drawables.Remove(*this);
}

void TrailRenderer::Draw(DrawContext& context)
{
    static std::vector<RibbonPoint> points;
    // The buffer is shared by all trails and keeps its capacity.
    points.clear();
    for (const Mark& mark : _marks) {
        const float freshness = Clamp01(1 - mark.age / _time);
        points.push_back({mark.position, _width * freshness, freshness, Lerp(_endColor, _startColor, freshness)});
    }
    AddRibbon(context.world, _style, points, -context.view.forward, false);
}

}
