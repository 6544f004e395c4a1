#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Math.h"

namespace Engine {

/// The light of the whole game, from Assets/Configs/Lighting.yaml. A surface shows its colour times the ambient
/// light for its slope plus the sun. Light is linear RGB.
class Lighting final : public Config {
public:
    void Describe(Fields& fields) override;

    /// Unit length.
    Vec3 TowardsSun() const;

    float sunElevation = 0; ///< Degrees above the horizon.
    float sunAzimuth = 0;   ///< The yaw at which it stands.
    Vec3 sunLight;
    Vec3 skyLight;            ///< Ambient, on a surface that faces up.
    Vec3 groundLight;         ///< Ambient, on one that faces down.
    float shadowSoftness = 0; ///< World units.

    Vec3 edgeLight{1};       ///< Multiplies the light at the picture's edges.
    Vec2 edgeReach{1};       ///< Where that is complete, in half widths and half heights from the middle.
    float edgeStart = 0;     ///< The share of the reach at which it begins.
    float meshEdgeShade = 0; ///< How much of it MeshRenderers take; little, so that actors stay readable.

    Color background;
    Color ink;              ///< Of outlines.
    float outlineDepth = 0; ///< How far outlines lie behind their surface, so that only large overlaps get a line.
    Color blobShadow;       ///< In the middle of a blob that is the only shadow.
    Color contactShadow;    ///< In the middle of a blob beside a cast shadow.
    Color silhouette;       ///< Where a mesh that shows through is covered; its alpha is the opacity.
};

}
