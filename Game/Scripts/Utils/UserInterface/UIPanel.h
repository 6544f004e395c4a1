#pragma once

#include "Game/Scripts/Utils/UserInterface/UIElement.h"

namespace Game::Scripts::Utils::UserInterface {

/// The base of windows and panels, which tells them apart from single widgets.
class UIPanel : public UIElement { };

}
