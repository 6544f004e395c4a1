#pragma once

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Integrations/Language/ILanguageProvider.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class WeaponConfig;
}

namespace Game::Scripts::Gameplay::Upgrades {
class UpgradeConfig;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {
class AbilityConfig;
}

namespace Game::Scripts::Gameplay {

/// The state in which a run starts, and a few switches for testing.
class PlayerInitialStateConfig final : public Config {
public:
    void Describe(Fields& fields) override;

    ELanguage EditorLanguage = ELanguage::English;
    bool HideHudInEditor = false; ///< Honoured in every build.
    int StartingAct = 0;          ///< When no act is saved.
    int StartingActEditor = 0;
    std::vector<const AbilityConfig*> Abilities;
    std::vector<const UpgradeConfig*> Upgrades;
    const WeaponConfig* Weapon = nullptr;
    bool MuteMusicAndAmbient = false;
    bool MinimizeContactDamage = false;    ///< Every enemy's contact damage becomes 1.
    bool BlockCarPartsDuringWaves = false; ///< An act's car part cannot be picked up while its wave runs.
    bool UnkillableOnFirstWave = false;
    float MultiplyAllIncomingDamage = 1;
};

}
