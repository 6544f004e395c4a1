#pragma once

#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Gameplay/Units/EnemyLife.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Tools/Playtest/Bots/Hands.h"

namespace Playtest {

/// Stages an endless fight in the loaded scene: an unkillable player circles the car with the rifle and several
/// abilities, and every enemy that falls and every lying coin that he collects is replaced.
class HordeFight {
public:
    HordeFight(int enemies, int coins);

    /// Before each frame.
    void Sustain();
    int Kills() const { return _kills; }

private:
    void Arm();
    void Circle();
    EnemyUnit& SpawnEnemy(std::size_t index);

    Container& _services;
    PlayerUnit& _player;
    Hands _hands{EControls::Touch};
    std::vector<EnemyLife> _enemies;
    std::vector<Ref<CurrencyPickup>> _coins;
    int _kills = 0;
};

}
