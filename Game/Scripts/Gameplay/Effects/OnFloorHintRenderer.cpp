/*
 * Draws a flat line from source to target, rebuilt each LateUpdate so that it follows both. Fading
 * changes only the tint and runs separately from the points.
 */
#include "Game/Scripts/Gameplay/Effects/OnFloorHintRenderer.h"

#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Scene/Fields.h"

#include <span>

namespace Game::Scripts::Gameplay::Effects {

namespace {
constexpr float PointSpacing = 2;
constexpr float LineHeight = 0.1f;
constexpr float FadeTime = 0.5f;
}

void OnFloorHintRenderer::Describe(Fields& fields)
{
    fields.Required("lineRenderer", _lineRenderer);
}

void OnFloorHintRenderer::SetTargets(Ref<SceneObject> source, Ref<SceneObject> target)
{
    _source = source;
    _target = target;
}

Task<> OnFloorHintRenderer::Fade(float from, float to)
{
    // Two fades running at once would both write the tint.
    _fade.Stop();
    _fade = Tween(from, to, FadeTime).Play(*this, [this](float alpha) {
        _lineRenderer->SetColor("_Tint", Colors::White.WithAlpha(alpha));
    });
    co_await _fade;
}

void OnFloorHintRenderer::LateUpdate()
{
    if (!_source || !_target) {
        // With either end gone, the line is emptied, or the last points would stay on screen.
        _lineRenderer->SetPoints({});
        return;
    }
    const Vec3 end = _target->Position();
    std::size_t count = 0;
    Vec3 point = _source->Position();
    _corners[count++] = point;
    // One slot is kept for the end. At a distance of 5 the points lie at 0, 2, 4 and 5; beyond 48
    // units the last stretch grows longer than the spacing.
    while (count + 1 < _corners.size() && Distance(point, end) > PointSpacing) {
        point += Normalized(end - point) * PointSpacing;
        _corners[count++] = point;
    }
    _corners[count++] = end;

    const std::span<Vec3> corners = std::span(_corners).first(count);
    // Flattened only now, so the spacing above is still measured with height.
    for (Vec3& corner : corners)
        corner.y = LineHeight;
    _lineRenderer->SetPoints(corners);
}

}
