#pragma once

#include "Engine/Physics/Contact.h"

#include <span>
#include <vector>

namespace Engine {

class ColliderIndex;

/// Sweeps every trigger from where it was to where it is, and works out what entered, stayed and left.
/// Private to this folder.
class TriggerTracker {
public:
    explicit TriggerTracker(const ColliderIndex& index);

    /// It is forgotten by itself when it stops running.
    void Add(Collider& trigger);
    /// Appends the contacts of a step of `delta` seconds: oldest trigger first, and for each the nearest first.
    void FindContacts(float delta, std::vector<Contact>& contacts);

private:
    struct Touch {
        std::uint64_t trigger;
        ColliderSpell other;
    };

    struct Meeting {
        float travelled;
        float separation; ///< Orders those met at the same moment.
        Collider* other;
    };

    void FindMeetings(Collider& trigger, float longestMove);
    void Compare(Collider& trigger, std::span<const Touch> before, std::vector<Contact>& contacts);

    const ColliderIndex& _index;
    std::vector<ColliderSpell> _triggers; ///< By serial, like both lists of touches.
    std::vector<Touch> _touches;
    std::vector<Touch> _lastTouches;
    std::vector<Meeting> _meetings;
};

}
