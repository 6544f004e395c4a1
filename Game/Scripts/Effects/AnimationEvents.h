#pragma once

#include "Engine/Animation/IAnimationEventListener.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

#include <map>

namespace Game::Scripts::Effects {

/// Relays the named events of the clips played on its object to code.
class AnimationEvents final : public Component, public IAnimationEventListener {
public:
    void TriggerEvent(const std::string& eventName);
    /// Runs at the next event of that name only.
    void AddOneTimeCallback(const std::string& eventName, std::function<void()> callback);
    /// The same, unless `owner` has ended by then.
    void AddOneTimeCallback(const std::string& eventName, const Owner& owner, std::function<void()> callback);

    /// Raised with every event's name.
    Event<const std::string&> OnEvent;

private:
    void OnAnimationEvent(const std::string& name) override { TriggerEvent(name); }

    std::map<std::string, std::vector<std::function<void()>>> _oneTimeEvents;
};

}
