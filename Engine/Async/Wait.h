#pragma once

#include "Engine/Async/Task.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Base of everything that parks a flow. The scheduler polls it once a frame, from the frame after the one in which
/// it began; a cancelled token ends it with Cancelled.
class [[nodiscard]] Wait {
public:
    enum class EPhase { Update, EndOfFrame };

    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    bool await_ready() { return _token.IsCancelled() || IsOverAtOnce(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> flow)
    {
        Park(flow, flow.promise());
    }
    void await_resume() const;

protected:
    explicit Wait(CancellationToken token, EPhase phase = EPhase::Update);
    ~Wait();

    virtual bool IsOverAtOnce() { return false; }
    virtual bool IsOver() { return true; }

private:
    friend class Scheduler;

    void Park(std::coroutine_handle<> flow, const Detail::PromiseBase& promise);

    CancellationToken _token;
    EPhase _phase;
    std::coroutine_handle<> _flow; ///< Set while parked.
    const Detail::PromiseBase* _promise = nullptr;
    std::exception_ptr _failure;
    std::size_t _index = 0; ///< In the scheduler's list.
    std::uint64_t _frame = 0;
};

class NextFrame final : public Wait {
public:
    explicit NextFrame(CancellationToken token = {});
};

/// Until the frame has been drawn. Begun at the end of a frame, it lasts to the end of the next.
class EndOfFrame final : public Wait {
public:
    EndOfFrame();
};

/// Seconds on the scaled clock; at least until the next frame.
class Delay final : public Wait {
public:
    explicit Delay(float seconds, CancellationToken token = {});

private:
    bool IsOver() override;

    double _end;
};

/// Seconds of real time.
class UnscaledDelay final : public Wait {
public:
    explicit UnscaledDelay(float seconds, CancellationToken token = {});

private:
    bool IsOver() override;

    double _end;
};

/// Until a condition holds. It is tested at once, then once a frame.
template <class Condition>
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition condition, CancellationToken token = {})
        : Wait(std::move(token))
        , _condition(std::move(condition))
    {
    }

private:
    bool IsOverAtOnce() override { return IsOver(); }
    bool IsOver() override { return static_cast<bool>(_condition()); }

    Condition _condition;
};

/// Completes when all have; ends with the failure or cancellation of any of them.
Task<> WhenAll(std::vector<Task<>> tasks);

template <std::same_as<Task<>>... Tasks>
Task<> WhenAll(Tasks... tasks)
{
    std::vector<Task<>> list;
    (list.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(list));
}

}
