#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"
#include "Engine/Tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {

struct TweenState;

enum class ELoop { Restart, BackAndForth };

/// A running tween, or none. Dropping the handle leaves the tween running. `co_await` completes with the tween, at
/// once for an empty handle, and ends with Cancelled when the tween is stopped in any way.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    /// Stops the tween where it is. Harmless when it is not running.
    void Stop();

    Task<> AsTask() const;
    Task<> operator co_await() const { return AsTask(); }

private:
    friend class Tweener;

    std::shared_ptr<TweenState> _state;
};

struct TweenSettings {
    float duration = 0;
    float delay = 0;
    EEase ease = EEase::Linear;
    std::optional<Curve> curve;
    int loops = 1;
    ELoop loop = ELoop::Restart;
    CancellationToken token;
    std::function<void()> onComplete;
};

namespace Detail {
TweenHandle PlayTween(const Owner& owner, TweenSettings settings, std::function<void(float progress)> write);
}

/// Describes a change of a number, vector, rotation or colour over scaled time:
///
///     co_await Tween(0.0f, 1.0f, 0.5f).Ease(EEase::OutSine).Play(*this, [this](float v) { _bar->SetValue(v); });
template <class T>
class [[nodiscard]] Tween {
public:
    static constexpr int Endless = -1;

    Tween(T from, T to, float seconds)
        : _from(from)
        , _to(to)
    {
        _settings.duration = seconds;
    }

    Tween&& Ease(EEase ease) &&
    {
        _settings.ease = ease;
        return std::move(*this);
    }
    Tween&& Ease(Curve curve) &&
    {
        _settings.curve = std::move(curve);
        return std::move(*this).Ease(EEase::CustomCurve);
    }
    /// Nothing is written while the delay runs.
    Tween&& Delay(float seconds) &&
    {
        _settings.delay = seconds;
        return std::move(*this);
    }
    Tween&& Loops(int count, ELoop loop) &&
    {
        _settings.loops = count;
        _settings.loop = loop;
        return std::move(*this);
    }
    /// Cancelling the token stops the tween where it is.
    Tween&& Token(CancellationToken token) &&
    {
        _settings.token = std::move(token);
        return std::move(*this);
    }
    Tween&& OnComplete(std::function<void()> action) &&
    {
        _settings.onComplete = std::move(action);
        return std::move(*this);
    }

    /// Starts the tween, which stops when `owner` ends. Without a delay the first value is written at once, and a
    /// tween of no duration completes at once.
    template <class Setter>
    TweenHandle Play(const Owner& owner, Setter setter) &&
    {
        return Detail::PlayTween(
            owner, std::move(_settings), [from = _from, to = _to, setter = std::move(setter)](float t) mutable {
                if constexpr (std::is_same_v<T, Quat>)
                    setter(glm::slerp(from, to, t));
                else
                    setter(Lerp(from, to, t));
            });
    }

private:
    T _from;
    T _to;
    TweenSettings _settings;
};

/// Calls `action` after `seconds` of scaled time, unless `owner` has ended by then.
void CallAfter(const Owner& owner, float seconds, std::function<void()> action);

/// Swings `oscillations` times about `rest`, by `strength` at first and fading; the last value is `rest`.
TweenHandle Punch(
    const Owner& owner, Vec3 rest, Vec3 strength, float seconds, int oscillations, std::function<void(Vec3)> setter);
/// As Punch, but each axis swings by a random share of its strength.
TweenHandle Shake(
    const Owner& owner, Vec3 rest, Vec3 strength, float seconds, int oscillations, std::function<void(Vec3)> setter);

}
