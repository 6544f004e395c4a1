/*
 * Reads keyframe tracks from data and places scene objects by them at a given time. Describe reads
 * and checks the keys, and Apply relies on that, as its binary searches need ascending times.
 * Apply keeps no state between calls, so times may be asked for in any order; it looks the targets
 * up by path on each call.
 */
#include "Engine/Animation/ObjectClip.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Engine {

template <class T>
void ReadValue(const DataNode& node, ClipKey<T>& key)
{
    const std::vector<DataNode>& items = node.Items();
    if (items.size() != 2 && items.size() != 3)
        node.Fail("expected [time, value] or [time, value, ease]");
    ReadValue(items[0], key.time);
    ReadValue(items[1], key.value);
    if (items.size() == 3)
        ReadValue(items[2], key.ease);
}

static void ReadValue(const DataNode& node, ModelClipEvent& event)
{
    ReadValue(node.Items(2)[0], event.time);
    ReadValue(node.Items(2)[1], event.name);
}

namespace {

template <class Key>
void DescribeKeys(Fields& fields, std::string_view name, std::vector<Key>& keys)
{
    fields.Data(name, keys);
    // Equal times pass the check. Of two keys at one time the later in the list holds from that
    // moment on, which makes a jump.
    fields.Check(keys.empty() || (keys.front().time >= 0 && std::ranges::is_sorted(keys, {}, &Key::time)), name,
        "times that ascend from 0 or later");
}

template <class Key>
float LastTime(const std::vector<Key>& keys)
{
    return keys.empty() ? 0 : keys.back().time;
}

// Needs at least one key, which Apply makes sure of. A time before the first key gives the first
// value, and one after the last key the last value.
Vec3 ValueAt(const std::vector<ClipKey<Vec3>>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey<Vec3>::time);
    if (next == keys.begin())
        return next->value;
    const ClipKey<Vec3>& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // The next key is strictly later than `time` and the last one is not, so the divisor is above
    // zero. Between 0 at time 0 and 110 at time 0.4, a linear ease at time 0.1 is a quarter of the
    // way, which gives 27.5.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

SceneObject* FindTarget(SceneObject& root, const ObjectTrack& track)
{
    return track.path.empty() || track.path == "." ? &root : root.Find(track.path);
}

}

void ObjectTrack::Describe(Fields& fields)
{
    fields.Data("path", path);
    DescribeKeys(fields, "position", position);
    DescribeKeys(fields, "rotation", rotation);
    DescribeKeys(fields, "scale", scale);
    DescribeKeys(fields, "active", active);
}

void ObjectClip::Describe(Fields& fields)
{
    fields.Data("tracks", _tracks);
    DescribeKeys(fields, "events", _events);
    fields.Data("loop", _loop);
    // Set before the field is read, as the value that stays when the data gives no length. It
    // needs the tracks and events read above.
    _length = LastKeyTime();
    fields.Data("length", _length);
    fields.Check(_length >= LastKeyTime(), "length", "no less than the time of the last key or event");
}

float ObjectClip::LastKeyTime() const
{
    float last = LastTime(_events);
    for (const ObjectTrack& track : _tracks) {
        last = std::max(
            {last, LastTime(track.position), LastTime(track.rotation), LastTime(track.scale), LastTime(track.active)});
    }
    return last;
}

void ObjectClip::Apply(SceneObject& root, float time) const
{
    for (const ObjectTrack& track : _tracks) {
        SceneObject* target = FindTarget(root, track);
        if (!target)
            continue;
        if (!track.position.empty())
            target->SetLocalPosition(ValueAt(track.position, time));
        if (!track.rotation.empty())
            target->SetLocalRotation(Euler(ValueAt(track.rotation, time)));
        if (!track.scale.empty())
            target->SetLocalScale(ValueAt(track.scale, time));
        // The flag is not blended: the last key at or before `time` decides.
        const auto next = std::ranges::upper_bound(track.active, time, {}, &ClipKey<bool>::time);
        if (next != track.active.begin())
            target->SetActive(std::prev(next)->value);
    }
}

void ObjectClip::ReportMissingTargets(SceneObject& root) const
{
    for (const ObjectTrack& track : _tracks) {
        if (!FindTarget(root, track))
            Log::Error("{} has no child \"{}\" for its clip {}", root.Name(), track.path, Path());
    }
}

}
