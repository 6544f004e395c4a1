#pragma once

#include "Engine/Animation/ObjectClip.h"
#include "Engine/Rendering/Model.h"

#include <span>

namespace Engine {

/// A model's clip, an object clip, or nothing.
struct Clip {
    /// Keeps a clip of a single key from dividing by zero.
    static constexpr float MinLength = 0.001f;

    const ModelClip* model = nullptr;
    const ObjectClip* object = nullptr;

    explicit operator bool() const { return model || object; }
    float Length() const { return std::max(MinLength, model ? model->length : object ? object->Length() : 0); }
    std::span<const ModelClipEvent> Events() const;

    /// Overwrites what a model's clip keys with its values at `fraction` of the length.
    void SamplePose(float fraction, std::span<NodePose> nodes) const;
};

/// Moves each node of `pose` the share `weight` of the way to `target`.
void BlendPose(std::span<NodePose> pose, std::span<const NodePose> target, float weight);

}
