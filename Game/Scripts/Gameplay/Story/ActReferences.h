#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Story/DialogueWindow.h"
#include "Game/Scripts/Gameplay/UserInterface/GoalHint.h"

#include <vector>

namespace Engine {
class ClipPlayer;
}

namespace Game::Scripts::Gameplay::LevelGoals {
class BreakableItem;
}

namespace Game::Scripts::Gameplay::Maps {
class MapPart;
class MapPartLock;
}

namespace Game::Scripts::Gameplay::Units {
class EnemyUnitConfig;
class WaveInfo;
}

namespace Game::Scripts::Gameplay::Units::Components::Grabbing {
class GrabItem;
}

namespace Game::Scripts::Gameplay::Units::Components::Interactions {
class PickupWeaponInteractionZone;
}

// What each act of the story uses of the level and of the assets. The records are never written at run time.
namespace Game::Scripts::Gameplay::Story {

/// Enemies that stand in an area when it opens, one at each point. They belong to no wave.
struct FillerZombieDescription {
    void Describe(Fields& fields);

    std::vector<Ref<SceneObject>> SpawnPoints;
    const EnemyUnitConfig* Config = nullptr;
};

struct WakeUpActReferences {
    void Describe(Fields& fields);

    const EnemyUnitConfig* FirstZombie = nullptr;
    Ref<SceneObject> WakeUpAnchor;
    Ref<SceneObject> FirstZombieAnchor;
    DialogueInfo Dialogue;
};

struct GatherPartsAndRepairActReferences {
    void Describe(Fields& fields);

    Ref<SceneObject> Arrow; ///< Over the parts source; active only while the camera shows it.
    GoalHintDescription BoxHint;
    Ref<SceneObject> RepairCarAnchor;
    Ref<BreakableItem> PartsSource;
};

struct SurviveActReferences {
    void Describe(Fields& fields);

    const WaveInfo* Wave = nullptr; ///< Its first part also gives the kind of the two early enemies.
};

struct ReturnWheelActReference {
    void Describe(Fields& fields);

    GoalHintDescription GetWheelHint;
    FillerZombieDescription FillerZombies;
    Ref<PickupWeaponInteractionZone> Weapon;
    Ref<MapPart> MapPartToOpen;
    DialogueInfo Dialogue;
    Ref<GrabItem> ItemToGrab;
    std::vector<Ref<BreakableItem>> ItemsThatTriggerWaveOnBreak;
    const WaveInfo* Wave = nullptr;
    Ref<MapPartLock> Lock;
    Template<> BreakableItemDrop;
};

struct GraveyardActReferences {
    void Describe(Fields& fields);

    GoalHintDescription HintDescription;
    Ref<MapPart> GraveyardPart;
    Ref<MapPartLock> GraveyardLock;
    Ref<GrabItem> ItemToDeliver;
    const WaveInfo* EnemyWave = nullptr;
    FillerZombieDescription FillerZombies;
    Ref<PickupWeaponInteractionZone> Weapon;
};

struct LabActReferences {
    void Describe(Fields& fields);

    GoalHintDescription HintDescription;
    Ref<MapPart> LabPart;
    Ref<MapPartLock> LabLock;
    Ref<GrabItem> ItemToDeliver;
    const WaveInfo* Wave = nullptr;
    FillerZombieDescription FillerZombies;
};

struct FinalBossReferences {
    void Describe(Fields& fields);

    const Sprite* SpatialHintIcon = nullptr;
    const EnemyUnitConfig* BossConfig = nullptr;
    Ref<SceneObject> BossSpawnPoint;
    Ref<SceneObject> MaxExitBarrier; ///< The log that the boss breaks.
    std::vector<Ref<MapPartLock>> Locks;
    Ref<MapPart> CurrentMapPart; ///< The arena.
    Ref<MapPart> MapPartToOpen;  ///< Its opening plays only if its body is active.
    const WaveInfo* BossHelpWave = nullptr;
    Ref<SceneObject> Camera; ///< The fixed camera of the drive-away; inactive until then.
    Ref<ClipPlayer> LogAnimation;
};

}
