#pragma once

#include "Engine/Scene/ConfiguredEvent.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}

namespace Game::Scripts::Utils {

struct LifetimeCallback {
    void Describe(Fields& fields);

    float Time = 0; ///< Seconds of game time since the component started.
    ConfiguredEvent Callback;
};

/// Invokes each of its events once, in the tick of game time that crosses the event's time.
class LifetimeCallbacks final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<LifetimeCallback> Callbacks;

private:
    void Start() override;
    void OnTick(float delta);

    IGameTimeProvider* _gameTimeProvider = nullptr;
    float _timer = 0;
};

}
