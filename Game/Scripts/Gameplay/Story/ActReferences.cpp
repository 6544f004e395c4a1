/*
 * Maps the data of each story act onto its record, one Describe per record. The strings are the
 * keys in the data, so a member can be renamed freely but a key must change together with the
 * data. References read with Required are those an act cannot do without, while Data takes the
 * optional ones. Two records add a check for a rule that a single field cannot express.
 */
#include "Game/Scripts/Gameplay/Story/ActReferences.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Gameplay/Maps/MapPart.h"
#include "Game/Scripts/Gameplay/Maps/MapPartLock.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PickupWeaponInteractionZone.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"
#include "Game/Scripts/Gameplay/Units/WaveInfo.h"

namespace Game::Scripts::Gameplay::Story {

void FillerZombieDescription::Describe(Fields& fields)
{
    fields.Data("spawnPoints", SpawnPoints);
    fields.Data("config", Config);
    // The config is needed only when there are points to spawn at: no points and no config pass,
    // one point without a config fails. The record is used by three acts, so the rule covers them
    // alike.
    fields.Check(Config || SpawnPoints.empty(), "spawnPoints", "a config for the enemies");
}

void WakeUpActReferences::Describe(Fields& fields)
{
    fields.Required("firstZombie", FirstZombie);
    fields.Required("wakeUpAnchor", WakeUpAnchor);
    fields.Required("firstZombieAnchor", FirstZombieAnchor);
    fields.Required("dialogue", Dialogue);
}

void GatherPartsAndRepairActReferences::Describe(Fields& fields)
{
    fields.Required("arrow", Arrow);
    fields.Required("boxHint", BoxHint);
    fields.Required("repairCarAnchor", RepairCarAnchor);
    fields.Required("partsSource", PartsSource);
}

void SurviveActReferences::Describe(Fields& fields)
{
    fields.Required("wave", Wave);
    // The null test comes first, so a missing wave fails the check instead of being dereferenced.
    // A wave without parts fails too, because the act takes the kind of its early enemies from the
    // first part.
    fields.Check(Wave && !Wave->EnemiesInWave.empty(), "wave", "a wave with at least one part");
}

void ReturnWheelActReference::Describe(Fields& fields)
{
    fields.Required("getWheelHint", GetWheelHint);
    fields.Data("fillerZombies", FillerZombies);
    fields.Required("weapon", Weapon);
    fields.Required("mapPartToOpen", MapPartToOpen);
    fields.Required("dialogue", Dialogue);
    fields.Required("itemToGrab", ItemToGrab);
    // Optional, unlike the single item to grab above.
    fields.Data("itemsThatTriggerWaveOnBreak", ItemsThatTriggerWaveOnBreak);
    fields.Required("wave", Wave);
    fields.Required("lock", Lock);
    fields.Required("breakableItemDrop", BreakableItemDrop);
}

void GraveyardActReferences::Describe(Fields& fields)
{
    fields.Required("hintDescription", HintDescription);
    fields.Required("graveyardPart", GraveyardPart);
    fields.Required("graveyardLock", GraveyardLock);
    fields.Required("itemToDeliver", ItemToDeliver);
    // The key here is enemyWave, whereas the other acts with a wave of their own use wave.
    fields.Required("enemyWave", EnemyWave);
    fields.Data("fillerZombies", FillerZombies);
    fields.Required("weapon", Weapon);
}

void LabActReferences::Describe(Fields& fields)
{
    fields.Required("hintDescription", HintDescription);
    fields.Required("labPart", LabPart);
    fields.Required("labLock", LabLock);
    fields.Required("itemToDeliver", ItemToDeliver);
    fields.Required("wave", Wave);
    // This act has no weapon to pick up, unlike the wheel and graveyard acts.
    fields.Data("fillerZombies", FillerZombies);
}

void FinalBossReferences::Describe(Fields& fields)
{
    fields.Required("spatialHintIcon", SpatialHintIcon);
    fields.Required("bossConfig", BossConfig);
    fields.Required("bossSpawnPoint", BossSpawnPoint);
    fields.Required("maxExitBarrier", MaxExitBarrier);
    // A list read with Required, whereas the other lists in these records go through Data.
    fields.Required("locks", Locks);
    // Two separate areas: the arena of the fight, and the part that may be opened.
    fields.Required("currentMapPart", CurrentMapPart);
    fields.Required("mapPartToOpen", MapPartToOpen);
    fields.Required("bossHelpWave", BossHelpWave);
    fields.Required("camera", Camera);
    fields.Required("logAnimation", LogAnimation);
}

}
