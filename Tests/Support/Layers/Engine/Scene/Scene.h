#pragma once

#include "Engine/Core/Clock.h"
#include "Game/Scripts/Launch.h"
