/*
 * Hands each event to the subscribers of OnEvent first, and then to the callbacks that were
 * waiting for that name once.
 */
#include "Game/Scripts/Effects/AnimationEvents.h"

namespace Game::Scripts::Effects {

void AnimationEvents::TriggerEvent(const std::string& eventName)
{
    OnEvent.Raise(eventName);

    // Taken out first, so that a callback may register itself for the next event.
    if (const auto waiting = _oneTimeEvents.extract(eventName)) {
        // Runs them in the order they were added. The extracted node keeps them alive, although
        // the map no longer holds them.
        for (const auto& callback : waiting.mapped())
            callback();
    }
}

void AnimationEvents::AddOneTimeCallback(const std::string& eventName, std::function<void()> callback)
{
    _oneTimeEvents[eventName].push_back(std::move(callback));
}

void AnimationEvents::AddOneTimeCallback(
    const std::string& eventName, const Owner& owner, std::function<void()> callback)
{
    // The owner's life is tested when the event comes, not now. Until then the wrapper stays in
    // the map, even if the owner has already ended.
    AddOneTimeCallback(eventName, [life = owner.Life(), callback = std::move(callback)] {
        if (life.IsAlive())
            callback();
    });
}

}
