#include "Engine/Rendering/Gl/ShadowMap.h"

namespace Engine {
namespace {

/// The heights between which surfaces take shadows.
constexpr float LowestReceiver = -2, HighestReceiver = 5;
/// How far towards the sun a caster may stand from those surfaces.
constexpr float CasterReach = 30;
/// The covered area grows in steps, so that a zoom seldom changes the size of a texel.
constexpr float SizeStep = 2;
/// A camera that looks down less than this is covered as if it did not.
constexpr float LeastDescent = 0.25f;
constexpr float SlopeBias = 2, ConstantBias = 8;

}

ShadowMap::ShadowMap()
{
    BindTexture(ETextureUnit::Shadow, _depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Size, Size);
    SetSampling(GL_LINEAR, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

View ShadowMap::Cover(const View& camera, Vec3 towardsSun)
{
    const glm::mat3 axes = glm::mat3_cast(LookRotation(-towardsSun));
    const float descent = std::max(-camera.forward.y, LeastDescent);
    Vec3 min(Infinity), max(-Infinity);
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec2 offset = corner * camera.halfSize;
        const Vec3 start = camera.position + camera.right * offset.x + camera.up * offset.y;
        for (float height : {LowestReceiver, HighestReceiver}) {
            const Vec3 point = (start + camera.forward * ((start.y - height) / descent)) * axes;
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }

    const Vec2 halfSize = glm::ceil(Vec2(max - min) / (2 * SizeStep)) * SizeStep;
    const Vec2 texel = halfSize * 2.0f / static_cast<float>(Size);
    const Vec2 center = glm::round(Vec2(min + max) / 2.0f / texel) * texel;
    return {axes * Vec3(center, 0), axes[0], axes[1], axes[2], halfSize, min.z - CasterReach, max.z + CasterReach};
}

void ShadowMap::Begin()
{
    BindTexture(ETextureUnit::Shadow, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, Size, Size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, ConstantBias);
}

void ShadowMap::End()
{
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTexture(ETextureUnit::Shadow, _depth);
}

}
