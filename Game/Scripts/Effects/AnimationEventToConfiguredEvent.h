#pragma once

#include "Engine/Scene/ConfiguredEvent.h"
#include "Game/Scripts/Effects/AnimationEvents.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/SerializedPair.h"

namespace Game::Scripts::Effects {

/// Answers animation events with calls wired up in data:
///
///     AnimationEventToConfiguredEvent:
///       animationEvents: .
///       events: [{itemOne: Step, itemTwo: [{target: Dust, action: Play}]}]
class AnimationEventToConfiguredEvent final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnEvent(const std::string& name);

    Ref<AnimationEvents> _animationEvents;
    std::vector<SerializedPair<std::string, ConfiguredEvent>> _events;
};

}
