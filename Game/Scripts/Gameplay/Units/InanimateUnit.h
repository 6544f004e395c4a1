#pragma once

#include "Game/Scripts/Gameplay/Units/Unit.h"

namespace Game::Scripts::Gameplay::Units {

/// A target that does only what its components do.
class InanimateUnit final : public Unit {
public:
    bool GetIsValidAttackTarget() const override { return true; }
};

}
