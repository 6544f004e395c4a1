#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Game.h"

namespace Engine {
class CanvasGroup;
}

namespace Game::Scripts::Camerawork {

/// A cover over the whole screen. A fade always runs the whole way, whatever the last one left; a time of 0
/// takes effect within the call.
class Fader : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> Show(float animationTime) { return Fade(0, 1, animationTime); }
    Task<> Hide(float animationTime) { return Fade(1, 0, animationTime); }
    float Alpha() const;

private:
    Task<> Fade(float from, float to, float seconds);

    Ref<CanvasGroup> _canvasGroup;
};

}
