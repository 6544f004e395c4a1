#include "Engine/Animation/Playhead.h"

namespace Engine {

float Playhead::Fraction(bool loop) const
{
    return static_cast<float>(loop ? _phase - std::floor(_phase) : std::min(_phase, 1.0));
}

void Playhead::AdvanceTo(double phase, const Clip& clip, bool loop, EventQueue& passed)
{
    _phase = phase;
    const std::span<const ModelClipEvent> events = clip.Events();
    if (events.empty())
        return;
    while (true) {
        while (_nextEvent < events.size() && HasReached(events[_nextEvent], clip))
            passed.push_back(&events[_nextEvent++]);
        // The next round begins only once the phase is inside it, so a state that is left exactly at its end does
        // not raise its opening events again.
        if (!loop || _phase <= _round + 1)
            return;
        ++_round;
        _nextEvent = 0;
    }
}

void Playhead::JumpTo(double phase, const Clip& clip, bool loop)
{
    _phase = phase;
    _round = loop ? std::floor(phase) : 0;
    _nextEvent = 0;
    const std::span<const ModelClipEvent> events = clip.Events();
    while (phase > 0 && _nextEvent < events.size() && HasReached(events[_nextEvent], clip))
        ++_nextEvent;
}

bool Playhead::HasReached(const ModelClipEvent& event, const Clip& clip) const
{
    return _round + std::min(event.time / clip.Length(), 1.0f) <= _phase;
}

}
