/*
 * Runs tweens and delayed calls from a state record that the handle and the update list share.
 * Play builds the record, applies it once at time zero and queues it only if it is still running;
 * Update then adds each frame's delta, applies again and drops whatever has ended. Owner, token
 * and status are read afresh at each check, so stopping needs no access to the list.
 */
#include "Engine/Tween/Tweener.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"

namespace Engine {

struct TweenState {
    enum class EStatus { Running, Completed, Stopped };

    bool IsRunning() const { return status == EStatus::Running && owner.IsAlive() && !settings.token.IsCancelled(); }

    /// Writes the value for the time reached, and completes at the end.
    void Apply()
    {
        constexpr double Tolerance = 1e-6;
        const double time = elapsed - settings.delay;
        if (time < 0)
            return;
        // A tween of no duration is never endless: it counts as one loop and is over at once,
        // which also keeps the division below from dividing by zero.
        const bool endless = settings.loops < 0 && settings.duration > 0;
        const int loops = std::max(settings.loops, 1);
        const bool over = !endless && time >= static_cast<double>(settings.duration) * loops - Tolerance;
        // At the end t comes out as exactly 1. With a duration of 0.5 and a time of 0.7, cycles is
        // 1.4 and cycle 1, so t is 0.4, or 0.6 on the way back.
        const double cycles = over ? loops : time / settings.duration;
        const double cycle = over ? loops - 1 : std::floor(cycles);
        float t = static_cast<float>(cycles - cycle);
        if (settings.loop == ELoop::BackAndForth && std::fmod(cycle, 2) == 1)
            t = 1 - t;

        if (write)
            write(settings.curve ? settings.curve->Evaluate(t) : Eased(settings.ease, t));
        // The setter may have stopped the tween, in which case it must not complete.
        if (!over || status != EStatus::Running)
            return;
        // Set before the callback, so that the handle already reads as inactive inside it.
        status = EStatus::Completed;
        if (settings.onComplete && owner.IsAlive())
            settings.onComplete();
    }

    Lifetime owner;
    TweenSettings settings;
    std::function<void(float)> write;
    std::uint64_t startFrame = 0;
    double elapsed = 0;
    EStatus status = EStatus::Running;
};

namespace {

Task<> AwaitEnd(std::shared_ptr<TweenState> tween)
{
    co_await WaitUntil([&] { return !tween->IsRunning(); }, tween->settings.token);
    // When the owner ends or the token is cancelled the status stays Running, so anything but
    // Completed counts as cancelled.
    if (tween->status != TweenState::EStatus::Completed)
        throw Cancelled();
}

}

bool TweenHandle::IsActive() const
{
    return _state && _state->IsRunning();
}

void TweenHandle::Stop()
{
    if (IsActive())
        _state->status = TweenState::EStatus::Stopped;
}

Task<> TweenHandle::AsTask() const
{
    return _state ? AwaitEnd(_state) : Task<>();
}

TweenHandle Tweener::Play(const Owner& owner, TweenSettings settings, std::function<void(float)> write)
{
    TweenHandle handle;
    handle._state = std::make_shared<TweenState>(owner.Life(), std::move(settings), std::move(write), Time::Frame());
    // An exception from the setter or callback reaches the caller here, whereas Update catches and
    // logs it.
    if (handle.IsActive())
        handle._state->Apply();
    if (handle.IsActive())
        _tweens.push_back(handle._state);
    return handle;
}

void Tweener::Update(float delta)
{
    const std::uint64_t frame = Time::Frame();
    // Indexed because a callback may start a tween and so grow the vector; the states live on the
    // heap, so the reference below survives that.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        TweenState& tween = *_tweens[i];
        // This frame's delta had passed before a tween of this frame began.
        if (tween.startFrame == frame || !tween.IsRunning())
            continue;
        tween.elapsed += delta;
        try {
            tween.Apply();
        } catch (const std::exception& error) {
            tween.status = TweenState::EStatus::Stopped;
            Log::Error("A tween failed: {}", error.what());
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}
