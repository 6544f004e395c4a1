#pragma once

#include "Engine/Animation/AnimatorController.h"

#include <array>
#include <span>

namespace Engine {

using BlendWeights = std::array<float, AnimatorController::MaxMotionsInState>;

/// The share of each of a state's motions at the current parameter values. They add up to 1.
///
/// With two parameters and a motion at the origin, the distance from the origin decides that motion's share and the
/// direction divides the rest, so that a diagonal run is as full as a straight one.
BlendWeights WeighMotions(const AnimatorState& state, std::span<const float> values);

}
