#pragma once

// What nearly every source file above the engine needs and seldom changes. Files still include what they use.
#include "Engine/PrecompiledLibraries.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Installer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TypeRegistry.h"
#include "Engine/Tween/Tween.h"
