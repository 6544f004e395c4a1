#pragma once

#include "Game/Scripts/Game.h"

namespace Engine {
class MeshRenderer;
}

namespace Game::Scripts::Effects {

namespace MeshFlash {

/// Lights a mesh up white and lets it fade, to mark a hit.
void Flash(MeshRenderer& flashRenderer);

}

}
