/*
 * Works out how much each motion of a state counts at the current parameter values. A blend on a
 * line, or a planar one without a motion at the origin, goes straight to WeighByPlace. Otherwise
 * the centre is left out, the rest are weighed by direction, and the distance shares the total
 * between them and the centre.
 */
#include "Engine/Animation/BlendWeights.h"

#include "Engine/Math/Math.h"

namespace Engine {
namespace {

/// Each motion fades out on the way to whichever other one is most nearly reached. On a line that is plain
/// interpolation between neighbours.
BlendWeights WeighByPlace(std::span<const AnimatorMotion> motions, Vec2 point, const AnimatorMotion* leftOut)
{
    BlendWeights weights{};
    float total = 0;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        if (&motions[i] == leftOut)
            continue;
        weights[i] = 1;
        for (const AnimatorMotion& other : motions) {
            if (&other == &motions[i] || &other == leftOut)
                continue;
            // Projects the point onto the way to the other motion. With motions at 0, 1 and 3 and
            // the point at 2, the weights come to 0, 0.5 and 0.5.
            const Vec2 way = other.at - motions[i].at;
            weights[i] = std::min(weights[i], Clamp01(1 - glm::dot(point - motions[i].at, way) / SquaredLength(way)));
        }
        total += weights[i];
    }
    for (float& weight : weights)
        weight /= total;
    return weights;
}

}

BlendWeights WeighMotions(const AnimatorState& state, std::span<const float> values)
{
    // Also covers a state without motions, whose blendParameters may be empty and must not be
    // indexed.
    if (state.motions.size() <= 1)
        return {1};
    const bool isPlanar = state.blendParameters.size() == 2;
    const Vec2 point(values[state.blendParameters[0]], isPlanar ? values[state.blendParameters[1]] : 0);
    const auto center = std::ranges::find(state.motions, Vec2(), &AnimatorMotion::at);
    if (!isPlanar || center == state.motions.end())
        return WeighByPlace(state.motions, point, nullptr);

    float radius = Infinity;
    for (const AnimatorMotion& motion : state.motions) {
        if (&motion != &*center)
            radius = std::min(radius, Length(motion.at));
    }
    const float reach = Clamp01(Length(point) / radius);
    // Inside the ring the point is pushed out to `radius`, so only its direction counts. With
    // motions one unit out on both axes, (0.5, 0) is weighed as (1, 0) and halved, and the centre
    // gets the other half.
    BlendWeights weights = WeighByPlace(state.motions, reach < 1 ? Normalized(point) * radius : point, &*center);
    for (float& weight : weights)
        weight *= reach;
    weights[center - state.motions.begin()] = 1 - reach;
    return weights;
}

}
