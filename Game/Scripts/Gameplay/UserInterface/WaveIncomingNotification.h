#pragma once

#include "Game/Scripts/Utils/UserInterface/UIElement.h"

namespace Engine {
class ClipPlayer;
class ObjectClip;
}

namespace Game::Scripts::Gameplay::UserInterface {

/// The banner that announces a wave.
class WaveIncomingNotification final : public UIElement {
public:
    void Describe(Fields& fields) override;

    /// Completes when the banner is hidden again.
    Task<> Play();

private:
    Ref<ClipPlayer> _animation; ///< `clipPlayer` in data, where `animation` is the element's show and hide.
    const ObjectClip* _clip = nullptr;
};

}
