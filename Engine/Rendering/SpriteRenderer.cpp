/*
 * Keeps itself among the render scene's drawables while enabled, and adds one quad per draw, lying
 * in the object's plane or turned to the camera.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include "Engine/Rendering/RenderScene.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Fields.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields)
{
    fields.Data("sprite", _style.sprite);
    fields.Data("facing", _facing);
    fields.Data("size", _size);
    fields.Data("color", _color);
    fields.Data("blend", _style.blend);
    fields.Data("layer", _style.layer);
    fields.Data("onTop", _onTop);
}

void SpriteRenderer::OnEnable()
{
    Service<RenderScene>().drawables.Add(*this);
}

void SpriteRenderer::OnDisable()
{
    Service<RenderScene>().drawables.Remove(*this);
}

void SpriteRenderer::Draw(DrawContext& context)
{
    const bool isOnGround = _facing == EFacing::Ground;
    const Vec3 scale = Object().Scale();
    const Vec3 right = (isOnGround ? Object().Right() : context.view.right) * (scale.x * _size.x / 2);
    // A picture on the ground has its height along the object's z axis, so it grows with scale.z
    // instead of scale.y.
    const Vec3 up = (isOnGround ? Forward() * scale.z : context.view.up * scale.y) * (_size.y / 2);
    // The sum reaches from the centre to a corner, which makes it the radius of a sphere around
    // the quad.
    if (!_style.sprite || !context.view.Sees(Position(), Length(right + up)))
        return;

    DrawStyle style = _style;
    // onTop wins over the facing.
    style.depth = _onTop ? EDepth::OnTop : isOnGround ? EDepth::Decal : EDepth::Tested;
    context.world.AddQuad(style, Position(), right, up, _color);
}

}
