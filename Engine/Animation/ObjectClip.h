#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Math.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Tween/Ease.h"

#include <string>
#include <vector>

namespace Engine {

class DataNode;
class SceneObject;

/// In data `[time, value]` or `[time, value, ease]`. The ease shapes the way from the key before to this one.
template <class T>
struct ClipKey {
    float time = 0;
    T value{};
    EEase ease = EEase::Linear;
};

/// The keys of one object's local placement and active flag, each list in ascending time.
struct ObjectTrack {
    void Describe(Fields& fields);

    std::string path; ///< From the playing object; empty or "." for that object itself.
    std::vector<ClipKey<Vec3>> position;
    std::vector<ClipKey<Vec3>> rotation; ///< Euler angles, interpolated as numbers, so 720 is two turns.
    std::vector<ClipKey<Vec3>> scale;
    std::vector<ClipKey<bool>> active; ///< The flag is left alone before the first key.
};

/// An animation that moves, scales and activates scene objects and raises events.
///
///     type: ObjectClip
///     length: 1.5          # the last key or event if left out
///     loop: false
///     tracks:
///       - path: Body/Lid
///         rotation: [[0, [0, 0, 0]], [0.4, [110, 0, 0], OutBack]]
///         active: [[0, true]]
///     events: [[0.4, Opened]]
class ObjectClip final : public Config {
public:
    void Describe(Fields& fields) override;

    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    std::span<const ModelClipEvent> Events() const { return _events; }

    /// Puts the objects at and below `root` as they are `time` seconds into the clip.
    void Apply(SceneObject& root, float time) const;
    /// Logs an error for each track whose object is not there. Apply skips those in silence.
    void ReportMissingTargets(SceneObject& root) const;

private:
    float LastKeyTime() const;

    std::vector<ObjectTrack> _tracks;
    std::vector<ModelClipEvent> _events;
    float _length = 0;
    bool _loop = false;
};

}
