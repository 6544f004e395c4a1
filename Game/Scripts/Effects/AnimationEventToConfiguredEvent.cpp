/*
 * Takes the names raised by an AnimationEvents component and invokes the call that data pairs with
 * each.
 */
#include "Game/Scripts/Effects/AnimationEventToConfiguredEvent.h"

namespace Game::Scripts::Effects {

void AnimationEventToConfiguredEvent::Describe(Fields& fields)
{
    fields.Required("animationEvents", _animationEvents);
    fields.Data("events", _events);
}

void AnimationEventToConfiguredEvent::Start()
{
    _animationEvents->OnEvent.Subscribe(*this, &AnimationEventToConfiguredEvent::OnEvent);
}

void AnimationEventToConfiguredEvent::OnEvent(const std::string& name)
{
    // Only the first pair with a matching name runs, so a second one with the same name is not
    // reached. A name without a pair is ignored.
    const auto pair = std::ranges::find(_events, name, &SerializedPair<std::string, ConfiguredEvent>::ItemOne);
    if (pair != _events.end())
        pair->ItemTwo.Invoke();
}

}
