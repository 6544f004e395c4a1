#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {

/// Lifts a bar that hangs from the middle of the top edge into the HUD's top row while the screen is wide enough.
/// Under that row it would cover the fight on a landscape screen.
class JoinTopRow final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void LateUpdate() override;

    float _rowY = 0;
    Vec2 _keepFree; ///< Canvas units from the screen's left and right edges.
    Vec2 _ownPosition;
};

}
