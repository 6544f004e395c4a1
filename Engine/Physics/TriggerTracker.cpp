/*
 * Turns the movement of triggers into enter, stay and exit contacts. For each trigger FindMeetings
 * sweeps its shape along its last move and fills _meetings, which Compare then holds against the
 * touches of the step before. _meetings is shared scratch space, so the two must run as a pair for
 * the same trigger. Touches are written in the order of _triggers, which keeps them sorted for the
 * search in the next step.
 */
#include "Engine/Physics/TriggerTracker.h"

#include "Engine/Core/Service.h"
#include "Engine/Physics/ColliderIndex.h"

#include <algorithm>
#include <tuple>

namespace Engine {

namespace {

// A move that is both longer and faster than this is a teleport, which meets nothing on its way.
constexpr float TeleportDistance = 4;
constexpr float TeleportSpeed = 100;

}

TriggerTracker::TriggerTracker(const ColliderIndex& index)
    : _index(index)
{
}

void TriggerTracker::Add(Collider& trigger)
{
    // New triggers go to the end, so they have to arrive in the order of their serials.
    if (Service<Layers>().Touching(trigger.Layer()) != LayerMask())
        _triggers.emplace_back(trigger);
}

void TriggerTracker::FindContacts(float delta, std::vector<Contact>& contacts)
{
    std::erase_if(_triggers, [](const ColliderSpell& trigger) { return !trigger.Get(); });
    std::swap(_touches, _lastTouches);
    _touches.clear();

    for (const ColliderSpell& spell : _triggers) {
        Collider& trigger = *spell.Get();
        // A step of 0.02 seconds allows a move of 4, as the speed alone gives 2; one of 0.1
        // seconds allows 10.
        FindMeetings(trigger, std::max(TeleportDistance, TeleportSpeed * delta));
        Compare(trigger, std::ranges::equal_range(_lastTouches, spell.Serial(), {}, &Touch::trigger), contacts);
    }
}

void TriggerTracker::FindMeetings(Collider& trigger, float longestMove)
{
    const Vec3 end = trigger._shape.center;
    // Without an earlier place, or after a teleport, the start is the end and only overlaps there
    // are found.
    Shape start = trigger._shape;
    if (trigger._sweepStart && Distance(*trigger._sweepStart, end) <= longestMove)
        start.center = *trigger._sweepStart;
    trigger._sweepStart = end;

    const Vec3 move = end - start.center;
    const Vec3 direction = Normalized(move);
    const float distance = Length(move);
    const LayerMask touching = Service<Layers>().Touching(trigger.Layer());

    _meetings.clear();
    _index.ForEachNear(ColliderIndex::Swept(start.Enclosure(), move), touching, [&](Collider& other) {
        if (other.IsTrigger() || &other.Object() == &trigger.Object())
            return;
        if (const std::optional<float> travelled = start.Sweep(direction, distance, other._shape))
            _meetings.push_back({*travelled, other._shape.DistanceTo(start.center), &other});
    });
    // All that overlap at the start have travelled 0, so the separation orders them, and the
    // serial settles what is still equal.
    std::ranges::sort(_meetings, {}, [](const Meeting& meeting) {
        return std::tuple(meeting.travelled, meeting.separation, meeting.other->Serial());
    });
}

void TriggerTracker::Compare(Collider& trigger, std::span<const Touch> before, std::vector<Contact>& contacts)
{
    using enum Contact::EKind;

    for (const Meeting& meeting : _meetings) {
        Collider& other = *meeting.other;
        const bool touched =
            std::ranges::any_of(before, [&](const Touch& touch) { return touch.other.Serial() == other.Serial(); });
        // Meeting is not touching: something passed on the way is met but no longer touched at the
        // end, and a new one then gets its enter and its exit in the same step.
        const bool touches = trigger._shape.Touches(other._shape);
        if (!touched)
            contacts.push_back({TriggerEnter, trigger, other});
        if (!touches)
            contacts.push_back({TriggerExit, trigger, other});
        else if (touched)
            contacts.push_back({TriggerStay, trigger, other});
        if (touches)
            _touches.push_back({trigger.Serial(), other});
    }

    for (const Touch& touch : before) {
        // An old touch whose Get gives null matches no meeting either, so it still gets its exit.
        if (std::ranges::find(_meetings, touch.other.Get(), &Meeting::other) == _meetings.end())
            contacts.push_back({TriggerExit, trigger, touch.other});
    }
}

}
