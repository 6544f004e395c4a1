/*
 * Samples a model clip into node poses and moves one pose towards another. SamplePose turns a
 * fraction of the length into seconds and lets each track write the one property it keys, so
 * whatever no track covers keeps its former value.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/Math/Math.h"

#include <algorithm>

namespace Engine {
namespace {

Quat ToRotation(Vec4 value)
{
    // Tracks store x, y, z, w, but the constructor takes w first.
    return Quat(value.w, value.x, value.y, value.z);
}

/// The short way round. Its pace is not quite even, which does not show between poses as close as these.
Quat Mix(Quat from, Quat to, float t)
{
    // A quaternion and its negative are the same rotation, so flipping one end changes the path
    // and not the goal.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}

void SampleTrack(const ModelTrack& track, float time, NodePose& node)
{
    // Needs at least one key, with times in ascending order. With keys at 0, 1 and 2, time 1.5
    // gives from 1, to 2 and t 0.5. Before the first key or after the last, both indices meet and
    // that key is held, which also avoids a division by zero.
    const auto after = static_cast<std::size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin());
    const std::size_t from = after == 0 ? 0 : after - 1;
    const std::size_t to = track.stepped ? from : std::min(after, track.times.size() - 1);
    const float t = from == to ? 0 : (time - track.times[from]) / (track.times[to] - track.times[from]);

    switch (track.property) {
    case ModelTrack::EProperty::Position: node.position = Vec3(Lerp(track.values[from], track.values[to], t)); break;
    case ModelTrack::EProperty::Rotation:
        node.rotation = Mix(ToRotation(track.values[from]), ToRotation(track.values[to]), t);
        break;
    case ModelTrack::EProperty::Scale: node.scale = Vec3(Lerp(track.values[from], track.values[to], t)); break;
    }
}

}

std::span<const ModelClipEvent> Clip::Events() const
{
    if (model)
        return model->events;
    return object ? object->Events() : std::span<const ModelClipEvent>();
}

void Clip::SamplePose(float fraction, std::span<NodePose> nodes) const
{
    if (!model)
        return;
    for (const ModelTrack& track : model->tracks)
        SampleTrack(track, fraction * model->length, nodes[track.node]);
}

// Works node by node in place; `target` must have at least as many nodes as `pose`.
void BlendPose(std::span<NodePose> pose, std::span<const NodePose> target, float weight)
{
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i].position = Lerp(pose[i].position, target[i].position, weight);
        pose[i].rotation = Mix(pose[i].rotation, target[i].rotation, weight);
        pose[i].scale = Lerp(pose[i].scale, target[i].scale, weight);
    }
}

}
