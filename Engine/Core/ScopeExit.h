#pragma once

#include <utility>

namespace Engine {

/// Runs an action when its scope is left. In a flow that includes being cancelled or dropped with its owner.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action)
        : _action(std::move(action))
    {
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

}
