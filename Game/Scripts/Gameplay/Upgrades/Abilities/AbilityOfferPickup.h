#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

#include <functional>
#include <optional>

namespace Engine {
class ClipPlayer;
class Sprite;
}
namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// The ability chest. It is locked for a moment after it appears; from then on, walking into it opens it.
class AbilityOfferPickup final : public Component, public IContactListener {
public:
    static constexpr float LockedTime = 2.75f; ///< Seconds of game time.

    void Describe(Fields& fields) override;

    /// Runs when the lid is open, just before the chest goes.
    void SetInteractionCallback(std::function<void()> callback) { _callback = std::move(callback); }
    bool IsLocked() const;
    void OpenChest();
    Task<> PlayAnimationAnimationAndFinish();

    void OnTriggerEnter(Collider& other) override;

    const Sprite* Icon = nullptr; ///< For its on-screen hint.

private:
    void Start() override;
    void Update() override;

    IGameTimeProvider* _gameTimeProvider = nullptr;
    ISoundPlayer* _soundPlayer = nullptr;
    Ref<ClipPlayer> _animation;
    Ref<ClipPlayer> _arrival; ///< Shows it landing and unlocking. Held to game time, as the lock is.

    std::function<void()> _callback;
    std::optional<float> _spawnTime;
};

}
