#pragma once

#include "../Scene/Scene.h"
#include <Game/Scripts/Launch.h>
