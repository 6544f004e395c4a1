#pragma once

// What nearly every source file needs and seldom changes. Files still include what they use.
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tween.h"

#include <deque>
#include <ranges>
#include <set>
