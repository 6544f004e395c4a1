/*
 * Loads the game's light settings from named fields, checks the ranges that the lighting depends
 * on, and turns the sun's two angles into a direction.
 */
#include "Engine/Rendering/Lighting.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void Lighting::Describe(Fields& fields)
{
    fields.Required("sunElevation", sunElevation);
    fields.Required("sunAzimuth", sunAzimuth);
    fields.Required("sunLight", sunLight);
    fields.Required("skyLight", skyLight);
    fields.Required("groundLight", groundLight);
    fields.Data("shadowSoftness", shadowSoftness);
    fields.Data("edgeLight", edgeLight);
    fields.Data("edgeReach", edgeReach);
    fields.Data("edgeStart", edgeStart);
    fields.Data("meshEdgeShade", meshEdgeShade);
    fields.Required("background", background);
    fields.Required("ink", ink);
    fields.Data("outlineDepth", outlineDepth);
    fields.Required("blobShadow", blobShadow);
    fields.Required("contactShadow", contactShadow);
    fields.Data("silhouette", silhouette);
    fields.Check(sunElevation > 0 && sunElevation < 90, "sunElevation", "an angle between 0 and 90");
    fields.Check(edgeReach.x > 0 && edgeReach.y > 0, "edgeReach", "distances above 0");
    // The light changes between this share of the reach and the whole of it, so at 1 no distance
    // would be left for the change.
    fields.Check(edgeStart < 1, "edgeStart", "a share below 1");
}

Vec3 Lighting::TowardsSun() const
{
    // A rotation keeps the length of `Forward`. The pitch is the negated elevation, so a higher
    // sun tilts the result further up.
    return Euler({-sunElevation, sunAzimuth, 0}) * Axis::Forward;
}

}
