#pragma once

#include "Game/Scripts/Gameplay/Units/Unit.h"

namespace Game::Scripts::Gameplay::Units {

/// A target whose components are never initialised or stepped.
class Dummy final : public Unit {
public:
    bool GetIsValidAttackTarget() const override { return true; }
    void InitializeUnit() override { }
    void UpdateUnit(float) override { }
};

}
