#pragma once

#include "Engine/Core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace Engine {

/// A multicast notification. A subscription ends with its owner. Raising calls the subscribers as they stood when
/// it began, less those that have died since; an exception from one reaches the caller and skips the rest.
template <class... Args>
class Event {
public:
    void Subscribe(const Owner& owner, std::function<void(Args...)> handler)
    {
        // An event that is seldom raised would otherwise collect dead subscribers without end.
        if (_subscribers.size() == _subscribers.capacity())
            Prune();
        _subscribers.push_back(std::make_unique<Subscriber>(owner.Life(), std::move(handler)));
    }

    template <class Self, class Class, class... Parameters>
    void Subscribe(Self& owner, void (Class::*method)(Parameters...))
    {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Ends every subscription of the owner, from the next raise on.
    void Unsubscribe(const Owner& owner)
    {
        for (const auto& subscriber : _subscribers) {
            if (subscriber->owner == owner.Life() && subscriber->lastRaise == Subscribed)
                subscriber->lastRaise = _raiseCount;
        }
    }

    void Raise(Args... args)
    {
        Prune();
        const std::uint64_t raise = ++_raiseCount;
        const Raising raising(_depth);
        for (std::size_t i = 0, count = _subscribers.size(); i < count; ++i) {
            const Subscriber& subscriber = *_subscribers[i];
            if (raise <= subscriber.lastRaise && subscriber.owner.IsAlive())
                subscriber.handler(args...);
        }
    }

private:
    static constexpr std::uint64_t Subscribed = std::numeric_limits<std::uint64_t>::max();

    struct Subscriber {
        Lifetime owner;
        std::function<void(Args...)> handler;
        std::uint64_t lastRaise = Subscribed;
    };

    struct Raising {
        explicit Raising(int& depth)
            : depth(++depth)
        {
        }
        ~Raising() { --depth; }
        int& depth;
    };

    void Prune()
    {
        if (_depth == 0)
            std::erase_if(
                _subscribers, [](const auto& s) { return s->lastRaise != Subscribed || !s->owner.IsAlive(); });
    }

    std::vector<std::unique_ptr<Subscriber>> _subscribers;
    std::uint64_t _raiseCount = 0;
    int _depth = 0;
};

}
