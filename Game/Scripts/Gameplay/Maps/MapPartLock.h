#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Engine {
class ClipPlayer;
class ObjectClip;
}

namespace Game::Scripts::Gameplay::Maps {

/// A barrier that shuts the player in for a fight. Its object is active only while it is up or moving.
class MapPartLock final : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> Show();
    Task<> Hide();

private:
    Ref<ClipPlayer> _animation;
    const ObjectClip* _openClip = nullptr;  ///< Brings the barrier up.
    const ObjectClip* _closeClip = nullptr; ///< Takes it away.
};

}
