#pragma once

#include "Engine/Core/Service.h"

#include <cstdint>

namespace Engine {

/// The engine's two clocks. The scaled one follows the time scale and never takes a step longer than
/// MaxDelta times that scale, so a stall cannot throw the world forward; the unscaled one is real time.
class Clock {
public:
    static constexpr float MaxDelta = 0.1f;

    /// Begins a frame that comes `realDelta` seconds after the last.
    void Advance(float realDelta);

    double Now() const { return _now; }
    double UnscaledNow() const { return _unscaledNow; }
    /// Real time in which each frame counts for at most MaxDelta: about as much as the screen has shown, since a stall
    /// shows nothing new.
    double SteadyNow() const { return _steadyNow; }
    float Delta() const { return _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    std::uint64_t Frame() const { return _frame; }

    float scale = 1;   ///< Takes effect from the next frame.
    int frameCap = 60; ///< Frames a second that the main loop keeps to.

private:
    double _now = 0;
    double _unscaledNow = 0;
    double _steadyNow = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    std::uint64_t _frame = 0;
};

/// The running Clock, in seconds.
namespace Time {

inline float Now()
{
    return static_cast<float>(Service<Clock>().Now());
}
inline float UnscaledNow()
{
    return static_cast<float>(Service<Clock>().UnscaledNow());
}
inline float Delta()
{
    return Service<Clock>().Delta();
}
inline float UnscaledDelta()
{
    return Service<Clock>().UnscaledDelta();
}
inline std::uint64_t Frame()
{
    return Service<Clock>().Frame();
}
inline float Scale()
{
    return Service<Clock>().scale;
}
inline void SetScale(float scale)
{
    Service<Clock>().scale = scale;
}
inline void SetFrameCap(int framesPerSecond)
{
    Service<Clock>().frameCap = framesPerSecond;
}

}

}
