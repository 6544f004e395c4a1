#include "Engine/Async/Wait.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Clock.h"

namespace Engine {

namespace {

/// Deltas are floats, so thirty frames of 1/60 s may sum to a hair under half a second.
constexpr double ClockTolerance = 1e-6;

}

Wait::Wait(CancellationToken token, EPhase phase)
    : _token(std::move(token))
    , _phase(phase)
{
}

Wait::~Wait()
{
    if (Scheduler* scheduler = ServiceSlot<Scheduler>::current; scheduler && _flow)
        scheduler->_waits[_index] = nullptr;
}

void Wait::Park(std::coroutine_handle<> flow, const Detail::PromiseBase& promise)
{
    std::vector<Wait*>& waits = Service<Scheduler>()._waits;
    _index = waits.size();
    waits.push_back(this);
    _flow = flow;
    _promise = &promise;
    _frame = Time::Frame();
}

void Wait::await_resume() const
{
    if (_failure)
        std::rethrow_exception(_failure);
    _token.ThrowIfCancelled();
}

NextFrame::NextFrame(CancellationToken token)
    : Wait(std::move(token))
{
}

EndOfFrame::EndOfFrame()
    : Wait({}, EPhase::EndOfFrame)
{
}

Delay::Delay(float seconds, CancellationToken token)
    : Wait(std::move(token))
    , _end(Service<Clock>().Now() + seconds - ClockTolerance)
{
}

bool Delay::IsOver()
{
    return Service<Clock>().Now() >= _end;
}

UnscaledDelay::UnscaledDelay(float seconds, CancellationToken token)
    : Wait(std::move(token))
    , _end(Service<Clock>().UnscaledNow() + seconds - ClockTolerance)
{
}

bool UnscaledDelay::IsOver()
{
    return Service<Clock>().UnscaledNow() >= _end;
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    // They are all running already, so the order of awaiting does not change when the last one ends.
    for (Task<>& task : tasks)
        co_await task;
}

}
