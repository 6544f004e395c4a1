/*
 * Advances a timer with each game tick and fires the entries whose time falls inside that tick.
 */
#include "Game/Scripts/Utils/LifetimeCallbacks.h"

#include "Game/Scripts/Gameplay/IGameTimeProvider.h"

namespace Game::Scripts::Utils {

void LifetimeCallback::Describe(Fields& fields)
{
    fields.Required("time", Time);
    fields.Required("callback", Callback);
    fields.Check(Time >= 0, "time", "0 or more");
}

void LifetimeCallbacks::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Data("callbacks", Callbacks);
}

void LifetimeCallbacks::Start()
{
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &LifetimeCallbacks::OnTick);
}

void LifetimeCallbacks::OnTick(float delta)
{
    const float before = std::exchange(_timer, _timer + delta);
    for (const LifetimeCallback& entry : Callbacks) {
        // The range includes its start but not its end, so neighbouring ticks never share a time.
        // An entry at 0 fires in the first tick longer than zero.
        if (before <= entry.Time && entry.Time < _timer)
            entry.Callback.Invoke();
    }
}

}
