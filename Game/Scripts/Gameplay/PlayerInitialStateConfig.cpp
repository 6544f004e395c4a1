/*
 * Loads the settings for the start of a run, then checks the numbers among them. The checks follow
 * the reads because they test the loaded values.
 */
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"

#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

namespace Game::Scripts::Gameplay {

void PlayerInitialStateConfig::Describe(Fields& fields)
{
    fields.Data("editorLanguage", EditorLanguage);
    fields.Data("hideHudInEditor", HideHudInEditor);
    fields.Data("startingAct", StartingAct);
    fields.Data("startingActEditor", StartingActEditor);
    fields.Data("abilities", Abilities);
    fields.Data("upgrades", Upgrades);
    fields.Data("weapon", Weapon);
    fields.Data("muteMusicAndAmbient", MuteMusicAndAmbient);
    fields.Data("minimizeContactDamage", MinimizeContactDamage);
    fields.Data("blockCarPartsDuringWaves", BlockCarPartsDuringWaves);
    fields.Data("unkillableOnFirstWave", UnkillableOnFirstWave);
    fields.Data("multiplyAllIncomingDamage", MultiplyAllIncomingDamage);
    // The first act has index 0, so 0 is valid and only negative values are refused.
    fields.Check(StartingAct >= 0, "startingAct", "0 or more");
    fields.Check(StartingActEditor >= 0, "startingActEditor", "0 or more");
    // 0 passes and cancels the damage multiplied by it; a negative factor would turn damage into
    // its opposite.
    fields.Check(MultiplyAllIncomingDamage >= 0, "multiplyAllIncomingDamage", "0 or more");
}

}
