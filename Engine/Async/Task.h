#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Lifetime.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T>
class Task;

namespace Detail {

class PromiseBase {
public:
    PromiseBase() = default;
    /// Logs a failure that nobody awaited.
    ~PromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept
    {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> caller;
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        };
        return ResumeCaller{{}, continuation};
    }
    void unhandled_exception() { failure = std::current_exception(); }

    /// Whether this coroutine, or one that awaits it, is a method of an Owner that has ended.
    bool IsOrphaned() const;

    Lifetime self; ///< Set when the coroutine is a method of an Owner.
    const PromiseBase* caller = nullptr;
    std::coroutine_handle<> continuation = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() { }
};

void DetachFlow(Task<void> flow, Lifetime owner);

}

/// A flow: a coroutine that runs at once up to its first wait. Await it, keep it, or Detach() it; dropping it
/// destroys it where it is parked.
///
/// A coroutine that is a method of an Owner never goes on once that owner has ended: detached, it is dropped;
/// awaited by someone else, it ends with Cancelled. Coroutines take their parameters by value and are never
/// capturing lambdas.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::PromiseResult<T> {
        promise_type() = default;
        template <class First, class... Rest>
        promise_type(First& first, Rest&...)
        {
            if constexpr (std::is_base_of_v<Owner, First>)
                this->self = first.Life();
        }

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    /// A task that has already completed.
    Task()
        requires std::is_void_v<T>
    = default;
    Task(Task&& other) noexcept
        : _coroutine(std::exchange(other._coroutine, {}))
    {
    }
    Task& operator=(Task&& other) noexcept
    {
        Task previous(std::move(*this));
        _coroutine = std::exchange(other._coroutine, {});
        return *this;
    }
    ~Task()
    {
        if (_coroutine)
            _coroutine.destroy();
    }

    /// Completed, failed or cancelled.
    bool IsDone() const { return !_coroutine || _coroutine.done(); }

    /// Lets the flow go on unawaited, owned by the Owner whose method it is, or else by the runtime.
    void Detach() &&
    {
        if (IsDone()) {
            Task finished(std::move(*this));
            return;
        }
        const Lifetime owner = _coroutine.promise().self;
        if constexpr (std::is_void_v<T>)
            Detail::DetachFlow(std::move(*this), owner);
        else
            Detail::DetachFlow(DropResult(std::move(*this)), owner);
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller)
    {
        _coroutine.promise().caller = &caller.promise();
        _coroutine.promise().continuation = caller;
    }
    T await_resume()
    {
        if (_coroutine && _coroutine.promise().failure)
            std::rethrow_exception(std::exchange(_coroutine.promise().failure, nullptr));
        if constexpr (!std::is_void_v<T>)
            return std::move(*_coroutine.promise().result);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine)
        : _coroutine(coroutine)
    {
    }

    static Task<void> DropResult(Task task) { co_await task; }

    std::coroutine_handle<promise_type> _coroutine;
};

/// Keeps a flow that nobody awaits running until it completes or `owner` ends.
void RunFor(const Owner& owner, Task<void> flow);

}
