#pragma once

#include "Tools/Playtest/Play/GameView.h"

/// What a practised player thinks of each card: from 0, worthless, to about 10, always taken.
namespace Playtest::CardSense {

float WorthOf(const UpgradeConfig& upgrade, float healthShare);
float WorthOf(const AbilityConfig& ability, float healthShare);

}
