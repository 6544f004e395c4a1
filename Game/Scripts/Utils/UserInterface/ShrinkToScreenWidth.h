#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {

/// Scales its object down while its rectangle is wider than the screen. A window may be landscape and still
/// narrower than the landscape layout. Nothing else may drive the object's scale.
class ShrinkToScreenWidth final : public Component {
private:
    void LateUpdate() override;
};

}
