#pragma once

#include "Engine/Ui/Graphic.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {

/// An invisible touch area or screen blocker.
class NonDrawGraphic final : public Graphic {
public:
    NonDrawGraphic() { SetBlocksPointer(true); }

    void Paint(Painter&, const Rect&) override { }
};

}
