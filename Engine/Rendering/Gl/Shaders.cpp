/*
 * Holds the GLSL for meshes and for flat shapes, each as one text that serves both stages and is
 * cut to a variant by preprocessor switches. Common has to precede either text, as it declares the
 * frame's uniforms, the fragment output and the VARYING macro that both rely on. Mesh does its
 * lighting per vertex and leaves the fragment stage to mix the sunlit and shaded colours, while
 * Flat fills quads with a colour, a picture or glyphs from a distance field. For glyphs, each quad
 * also evaluates its two neighbours, so that an outline does not cover the letter beside it.
 */
#include "Engine/Rendering/Gl/Shaders.h"

namespace Engine::Shaders {

// The block must match the Frame struct of the header in order and type, because std140 fixes the
// offsets: three matrices of 64 bytes and nine vectors of 16 make 336 bytes without padding. A
// vec3 or a lone float put in between could shift what follows on one side only. VARYING turns one
// declaration into the vertex stage's output and the fragment stage's input, which keeps the two
// in step. The switches are tested with #if, so each needs a number: GLSL ES, unlike C, does not
// read an undefined name as 0. The precision lines matter there too, since its fragment stage has
// no default for floats.
const std::string_view Common = R"(
precision highp float;
precision highp int;

#if VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 fragment;
#endif

layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 worldToSun;
    mat4 screenToClip;
    vec4 viewForward;
    vec4 towardsSun;
    vec4 sunLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 edgeLight;
    vec4 edgeShape;
    vec4 shadowShape;
    vec4 silhouette;
};
)";

// Matrices hold rows, so vectors stand on their left. BONES_PER_ROW must be an unsigned literal;
// at 256, bone 300 starts at texel 132 of row 1. Hull vertices move out along their direction by
// the outline's width, then away from the viewer, so that the surface covers them. A dissolve of 0
// discards no fragment and 1 discards all, as fract stays below 1. The floor of 1e-12 keeps a zero
// normal from dividing by zero. Blended alpha keeps its ends: 0 stays 0 and 1 stays 1. CASTING is
// tested before SILHOUETTE, and that before BLENDED, so the first one set decides the output.
const std::string_view Mesh = R"(
#if !CASTING
VARYING vec4 shown; // Out of the shadow map's shade.
#endif
#if SHADOWED
VARYING vec3 shownInShade;
VARYING vec3 shadowPoint;
#endif
#if DITHERED
flat VARYING float dissolved;
#endif

#if VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 halfDirection;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 binding;      // Two bones, the second's weight in 255ths, the shading.
layout(location = 4) in mat3x4 placement;  // Rows.
layout(location = 7) in vec4 tint;         // w: how far it has dissolved.
layout(location = 8) in vec4 emission;     // w: its share of the edge shade.
layout(location = 9) in vec4 outline;      // w: the width.
layout(location = 10) in float firstBone;

const float Lit = 0.0;
const float Hull = 2.0;

uniform highp sampler2D boneMatrices;

mat3x4 Bone(float bone)
{
    uint index = uint(firstBone + bone);
    ivec2 texel = ivec2(index % BONES_PER_ROW * 3u, index / BONES_PER_ROW);
    return mat3x4(texelFetch(boneMatrices, texel, 0), texelFetch(boneMatrices, texel + ivec2(1, 0), 0),
        texelFetch(boneMatrices, texel + ivec2(2, 0), 0));
}

// Within a 255th of the sRGB curve, without a power.
vec3 Encode(vec3 light)
{
    light = clamp(light, 0.0, 1.0);
    vec3 root2 = sqrt(light), root4 = sqrt(root2), root8 = sqrt(root4);
    return max(0.662003 * root2 + 0.684122 * root4 - 0.323584 * root8 - 0.022541 * light, 0.0);
}

// The white in an emission only lifts the colour and lights the rim, so that a flashing model keeps its features.
vec3 Emit(vec3 base, vec3 normal)
{
    float white = min(emission.r, min(emission.g, emission.b));
    float rim = 1.0 - abs(dot(normal, viewForward.xyz));
    vec3 lift = (1.0 - base) * min(0.16 + 0.4 * base + 0.6 * rim * rim, 1.0);
    return base + (emission.rgb - white) + lift * white;
}

void main()
{
    bool isHull = binding.w == Hull;
    vec3 direction = halfDirection * 2.0;
    vec3 point = position + direction * (isHull ? outline.w : 0.0);
#if POSED
    mat3x4 skin = Bone(binding.x);
    if (binding.z > 0.0)
        skin += (Bone(binding.y) - skin) * (binding.z / 255.0);
    point = vec4(point, 1.0) * skin;
    direction = vec4(direction, 0.0) * skin;
#endif
    vec3 world = vec4(point, 1.0) * placement;
#if DITHERED
    dissolved = tint.w;
#endif

#if CASTING
    gl_Position = worldToSun * vec4(world, 1.0);
#else
    gl_Position = worldToClip * vec4(world + viewForward.xyz * (isHull ? viewForward.w : 0.0), 1.0);

    vec3 normal = vec4(direction, 0.0) * placement;
    normal *= inversesqrt(max(dot(normal, normal), 1e-12));
    float edge = smoothstep(edgeShape.z, 1.0, length(gl_Position.xy / edgeShape.xy)) * emission.w;
    vec3 albedo = color.rgb * tint.rgb;
    vec3 cooled = albedo * mix(vec3(1.0), edgeLight.rgb, edge);
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5);
    vec3 sun = sunLight.rgb * max(dot(normal, towardsSun.xyz), 0.0);

    bool isLit = binding.w == Lit;
    vec3 surface = Emit(Encode(isLit ? cooled * (ambient + sun) : albedo), normal);
    shown = vec4(isHull ? outline.rgb : surface, color.a);
#if BLENDED
    shown.a *= 1.0 - tint.w;
#endif
#if SHADOWED
    shownInShade = isLit ? Emit(Encode(cooled * ambient), normal) : shown.rgb;
    // Looking from a little above the surface keeps it from shading itself.
    shadowPoint = (worldToSun * vec4(world + normal * shadowShape.z * 2.5, 1.0)).xyz * 0.5 + 0.5;
#endif
#endif
}

#else
#if SHADOWED
uniform highp sampler2DShadow shadowMap;

float Sunlit()
{
    const vec2 taps[6] = vec2[](vec2(0.95, 0.3), vec2(-0.74, 0.67), vec2(-0.21, -0.98),
        vec2(0.1, 0.49), vec2(-0.48, -0.15), vec2(0.37, -0.34));
    float sum = 0.0;
    for (int i = 0; i < 6; ++i)
        sum += texture(shadowMap, shadowPoint + vec3(taps[i] * shadowShape.xy, 0.0));
    return sum / 6.0;
}
#endif

void main()
{
#if DITHERED
    if (fract(dot(floor(gl_FragCoord.xy), vec2(0.754878, 0.569840))) < dissolved)
        discard;
#endif
#if CASTING
    fragment = vec4(1.0);
#elif SILHOUETTE
    fragment = vec4(silhouette.rgb * silhouette.a, silhouette.a);
#elif BLENDED
    // Artists judge alpha in linear light. This is the alpha that looks the same in sRGB over typical ground.
    const float ground = 0.33;
    float own = dot(shown.rgb, vec3(0.3, 0.6, 0.1));
    float given = clamp(shown.a, 0.0, 1.0);
    float alpha = given * (own + ground) / (sqrt(mix(ground * ground, own * own, given)) + ground);
    fragment = vec4(shown.rgb * alpha, alpha);
#elif SHADOWED
    fragment = vec4(mix(shownInShade, shown.rgb, Sunlit()), 1.0);
#else
    fragment = vec4(shown.rgb, 1.0);
#endif
}
#endif
)";

// Colours are premultiplied, so that one blend function serves both modes: an additive colour has no alpha.
const std::string_view Flat = R"(
VARYING vec4 fill;
#if SPRITE || DISTANCE_FIELD
VARYING vec2 point;
#endif
#if DISTANCE_FIELD
// The glyph under the quad, then its neighbours before and after it: where each lies in the field, and the colour of
// its letter.
flat VARYING vec4 cell0;
flat VARYING vec4 cell1;
flat VARYING vec4 cell2;
flat VARYING vec4 letter0;
flat VARYING vec4 letter1;
flat VARYING vec4 letter2;
flat VARYING vec4 neighbourOffsets;
flat VARYING vec4 outline;
flat VARYING vec4 coats;   // The letters' edge, the outline's, the shadow's alpha and its drop.
flat VARYING vec2 reading; // The field's rise across a texel, and 0 if additive.
#endif

#if VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 style; // The edge, 0 if additive, how far it is pulled forward, 1 if on the screen.
#if DISTANCE_FIELD
layout(location = 4) in vec4 ownCell;
layout(location = 5) in vec4 cellBefore;
layout(location = 6) in vec4 cellAfter;
layout(location = 7) in vec4 offsets;
layout(location = 8) in vec4 colorBefore;
layout(location = 9) in vec4 colorAfter;
layout(location = 10) in vec4 outlineColor;
layout(location = 11) in vec4 textCoats; // The outline's edge, the shadow's alpha and drop, the field's slope.
#endif

void main()
{
    gl_Position = style.w > 0.5 ? screenToClip * vec4(position.xy, 0.0, 1.0)
                                : worldToClip * vec4(position - viewForward.xyz * style.z, 1.0);
    fill = vec4(color.rgb, style.y) * color.a;
#if SPRITE || DISTANCE_FIELD
    point = uv;
#endif
#if DISTANCE_FIELD
    cell0 = ownCell;
    cell1 = cellBefore;
    cell2 = cellAfter;
    letter0 = color;
    letter1 = colorBefore;
    letter2 = colorAfter;
    neighbourOffsets = offsets;
    outline = outlineColor;
    coats = vec4(style.x, textCoats.xyz);
    reading = vec2(textCoats.w, style.y);
#endif
}

#else
uniform mediump sampler2D picture;

#if DISTANCE_FIELD
// What the glyphs cover together, each faded by its letter's alpha.
struct Cover {
    vec4 letters; // Their colours weighted by coverage, and the sum of those weights.
    float lettered;
    float outlined;
    float shaded;
};

float FieldAt(vec2 at, vec4 cell)
{
    vec2 inside = step(cell.xy, at) * step(at, cell.zw);
    return textureLod(picture, clamp(at, cell.xy, cell.zw), 0.0).r * inside.x * inside.y;
}

float Within(float field, float edge, float pixel)
{
    return clamp((field - edge) / pixel + 0.5, 0.0, 1.0);
}

void AddGlyph(inout Cover cover, vec2 at, vec4 cell, vec4 color, float pixel)
{
    float field = FieldAt(at, cell);
    float letter = color.a * Within(field, coats.x, pixel);
    cover.letters += vec4(color.rgb, 1.0) * letter;
    cover.lettered = max(cover.lettered, letter);
    cover.outlined = max(cover.outlined, color.a * Within(field, coats.y, pixel));
    if (coats.z > 0.0)
        cover.shaded = max(cover.shaded, color.a * Within(FieldAt(at + vec2(0.0, coats.w), cell), coats.y, pixel));
}
#endif

void main()
{
#if SPRITE
    const float sharpening = -0.35;
    fragment = fill * texture(picture, point, sharpening);
#elif DISTANCE_FIELD
    // How far the field rises from one pixel to the next.
    vec2 texels = vec2(textureSize(picture, 0));
    float pixel = max(reading.x * length(vec2(length(dFdx(point) * texels), length(dFdy(point) * texels))) * 0.70711,
        1e-3);
    Cover cover = Cover(vec4(0.0), 0.0, 0.0, 0.0);
    AddGlyph(cover, point, cell0, letter0, pixel);
    AddGlyph(cover, point + neighbourOffsets.xy, cell1, letter1, pixel);
    AddGlyph(cover, point + neighbourOffsets.zw, cell2, letter2, pixel);

    // Letters over outlines over shadows, each showing only outside what lies over it. All three fade together, so that
    // a text at some alpha looks like itself at full opacity, blended at that alpha.
    vec3 letterColor = cover.letters.rgb / max(cover.letters.a, 1e-4);
    float ring = (cover.outlined - cover.lettered) * outline.a;
    float shadow = max(cover.shaded - cover.outlined, 0.0) * coats.z;
    fragment = vec4(letterColor * cover.lettered + outline.rgb * (ring + shadow),
        (cover.lettered + ring + shadow) * reading.y);
#else
    fragment = fill;
#endif
}
#endif
)";

}
