#pragma once

#include "Game/Scripts/Camerawork/Fader.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Camerawork {

/// The cover over a cutscene that is being fast-forwarded; a type of its own so that the container can hold both.
class CutsceneSkipFader final : public Fader { };

}
