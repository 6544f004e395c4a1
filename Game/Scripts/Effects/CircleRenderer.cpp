/*
 * Lays points around a circle for a line renderer, and shows or hides the ring by tweening its
 * scale and colour side by side. Awake has to come before Show and Hide, since it reads the shown
 * colour from the renderer and derives the transparent one from it. While there is a target,
 * LateUpdate keeps the ring on it and turns it.
 */
#include "Game/Scripts/Effects/CircleRenderer.h"

#include "Engine/Core/Clock.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Effects {

void CircleRenderer::Describe(Fields& fields)
{
    fields.Required("lineRenderer", _lineRenderer);
    fields.Data("radius", _radius);
    fields.Data("vertices", _vertices);
    fields.Data("rotationSpeed", _rotationSpeed);
    fields.Data("followTarget", _followTarget);
    fields.Data("offsetFromFollowTarget", _offsetFromFollowTarget);
    fields.Data("hideOnAwake", _hideOnAwake);
    fields.Data("animationTime", _animationTime);
    // Fewer than three points enclose no area. Callers of SetCircleParams have to keep to the same
    // minimum.
    fields.Check(_vertices >= 3, "vertices", "3 or more");
}

void CircleRenderer::Show()
{
    Animate(0, 1, _targetColorTransparent, _targetColor);
}

void CircleRenderer::Hide()
{
    Animate(1, 0, _targetColor, _targetColorTransparent);
}

void CircleRenderer::SetCircleParams(float radius, int vertices)
{
    _radius = radius;
    _vertices = vertices;
    Rebuild();
}

void CircleRenderer::SetPosition(Vec3 position)
{
    // Otherwise the next LateUpdate would put the ring back on its target.
    _followTarget = nullptr;
    Object().SetPosition(position + _offsetFromFollowTarget);
}

void CircleRenderer::Paint(Color color)
{
    _lineRenderer->SetStartColor(color);
    _lineRenderer->SetEndColor(color);
}

void CircleRenderer::Awake()
{
    _targetColor = _initColor = _lineRenderer->StartColor();
    _targetColorTransparent = _initColor.WithAlpha(0);
    Rebuild();
    if (_hideOnAwake) {
        Object().SetLocalScale({});
        Paint(_targetColorTransparent);
    }
}

void CircleRenderer::LateUpdate()
{
    if (!_followTarget)
        return;
    Object().SetPosition(_followTarget->Position() + _offsetFromFollowTarget);
    // Normalized each time, because rounding errors from multiplying frame after frame would
    // slowly pull the quaternion away from unit length.
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * Yaw(_rotationSpeed * Time::Delta())));
}

void CircleRenderer::Animate(float fromScale, float toScale, Color fromColor, Color toColor)
{
    // Show and Hide share one scale handle, and this flag is how IsAnimatingShow and
    // IsAnimatingHide tell them apart.
    _growing = toScale > fromScale;
    // A Hide during a Show would otherwise leave two tweens writing the same scale. The colour
    // handle is stopped for the same reason.
    _scaleTweenHandle.Stop();
    _scaleTweenHandle = Tween(fromScale, toScale, _animationTime).Play(*this, [this](float scale) {
        Object().SetLocalScale(Vec3(scale));
    });
    _colorHandle.Stop();
    _colorHandle = Tween(fromColor, toColor, _animationTime).Play(*this, [this](Color color) { Paint(color); });
}

void CircleRenderer::Rebuild()
{
    std::vector<Vec3> points;
    for (int i = 0; i < _vertices; ++i) {
        // With 40 vertices the points lie 9 degrees apart, and number 10 falls at 90 degrees, on
        // the z axis. The last stands at 351 degrees: the first point is not repeated to close the
        // ring.
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(_vertices);
        points.emplace_back(std::cos(angle) * _radius, 0, std::sin(angle) * _radius);
    }
    _lineRenderer->SetPoints(points);
}

}
