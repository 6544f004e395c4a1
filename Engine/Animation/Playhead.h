#pragma once

#include "Engine/Animation/Clip.h"

#include <cstddef>
#include <vector>

namespace Engine {

/// A place in a clip, counted in lengths of the clip. It remembers which event comes next, so that a step of any
/// size passes each event exactly once.
class Playhead {
public:
    using EventQueue = std::vector<const ModelClipEvent*>;

    /// Goes on rising after the end, whether the clip loops or holds.
    double Phase() const { return _phase; }
    /// From 0 to 1.
    float Fraction(bool loop) const;

    /// Moves forward and appends the events passed, the one at `phase` itself included.
    void AdvanceTo(double phase, const Clip& clip, bool loop, EventQueue& passed);
    /// Moves anywhere. The events up to `phase` count as passed, except at the very start.
    void JumpTo(double phase, const Clip& clip, bool loop);

private:
    bool HasReached(const ModelClipEvent& event, const Clip& clip) const;

    double _phase = 0;
    double _round = 0; ///< Whole loops done.
    std::size_t _nextEvent = 0;
};

}
