#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

#include <deque>

namespace Engine {
class Text;
}

namespace Game::Scripts::Utils {

/// Shows the frame rate in the editor, and removes itself from view anywhere else.
class FrameCounter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    Ref<Text> _label;
    std::deque<float> _timestamps; ///< Unscaled seconds, oldest first.
    float _recordTime = 1.5f;
};

}
