#pragma once

#include "Engine/Math/Math.h"

#include <string_view>

/// The shaders' texts. Light is worked out in linear space; the frame itself holds sRGB, and blends in it.
namespace Engine::Shaders {

/// The uniform block that every shader shares.
struct Frame {
    Mat4 worldToClip;
    Mat4 worldToSun;
    Mat4 screenToClip;
    Vec4 viewForward; ///< w: how far outlines lie behind their surface.
    Vec4 towardsSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 edgeLight;
    Vec4 edgeShape;   ///< xy: the reach; z: where shading starts.
    Vec4 shadowShape; ///< xy: the softness, in the shadow map's coordinates; z: the size of its texel in the world.
    Vec4 silhouette;  ///< The flat colour of what shows through, with its opacity.
};

/// A row of the bone texture holds this many matrices, of three texels each.
inline constexpr int BonesPerRow = 256;

extern const std::string_view Common;
/// Takes POSED, DITHERED, BLENDED, CASTING (into the shadow map), SHADOWED (by it), SILHOUETTE (a flat fill) and
/// BONES_PER_ROW.
extern const std::string_view Mesh;
/// Takes SPRITE and DISTANCE_FIELD. It serves the world and the screen alike, so that a software rasteriser builds
/// its vertex stage once.
extern const std::string_view Flat;

}
