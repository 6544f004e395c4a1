#pragma once

#include <exception>
#include <memory>

namespace Engine {

/// Ends a wait whose token was cancelled. The root of a flow drops it in silence.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

/// Tells whether its source was cancelled. A default token never is.
class CancellationToken {
public:
    bool IsCancelled() const
    {
        for (const State* state = _state.get(); state; state = state->parent.get()) {
            if (state->cancelled)
                return true;
        }
        return false;
    }

    void ThrowIfCancelled() const
    {
        if (IsCancelled())
            throw Cancelled();
    }

private:
    friend class CancellationSource;

    struct State {
        std::shared_ptr<const State> parent;
        bool cancelled = false;
    };

    std::shared_ptr<State> _state;
};

/// Hands out tokens and cancels them. Assign a new source to start afresh; dropping one cancels nothing.
class CancellationSource {
public:
    /// The source counts as cancelled also once `linkedTo` is.
    explicit CancellationSource(const CancellationToken& linkedTo = {})
    {
        _token._state = std::make_shared<CancellationToken::State>(linkedTo._state);
    }

    void Cancel() { _token._state->cancelled = true; }
    const CancellationToken& Token() const { return _token; }

private:
    CancellationToken _token;
};

}
