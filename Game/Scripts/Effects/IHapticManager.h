#pragma once

#include "Game/Scripts/Effects/EImpactPower.h"

namespace Game::Scripts::Effects {

/// Plays the short vibrations that underline hits.
class IHapticManager {
public:
    virtual ~IHapticManager() = default;

    virtual void DoImpact(EImpactPower impactPower) = 0;
};

}
