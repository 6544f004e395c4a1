#pragma once

#include "Engine/Core/Event.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Story/ActReferences.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/EGrabItemType.h"
#include "Game/Scripts/Gameplay/Units/EnemyLife.h"
#include "Game/Scripts/Integrations/Saves/ISaveResetable.h"

#include <functional>
#include <string>
#include <vector>

// clang-format off
namespace Game::Scripts::Camerawork { class CameraFollowWithOffset; class CutsceneSkipFader; class Fader; class Letterbox; }
namespace Game::Scripts::Integrations::PlatformCalls { class IPlatformCalls; }
namespace Game::Scripts::Integrations::Saves { class ISaveLoad; }
namespace Game::Scripts::Sounds { class ISoundPlayer; class Music; }
namespace Game::Scripts::Utils { class FullscreenInteraction; }
namespace Game::Scripts::Gameplay { class IGameTimeProvider; class PlayerInitialStateConfig; }
namespace Game::Scripts::Gameplay::Effects { class OnFloorHints; }
namespace Game::Scripts::Gameplay::Inputs { class IPlayerInput; }
namespace Game::Scripts::Gameplay::LevelGoals { class BossHealthDisplay; class FinalGoalCar; class FixAnObjectGoal; }
namespace Game::Scripts::Gameplay::Maps { class Map; }
namespace Game::Scripts::Gameplay::Units { class EnemyFactory; class EnemySpawner; class PlayerUnit; class UnitsLifetimeController; }
namespace Game::Scripts::Gameplay::Units::Components { class EnemyModel; }
namespace Game::Scripts::Gameplay::Units::Components::Attacks { class PlayerDamageDealer; }
namespace Game::Scripts::Gameplay::Upgrades::Abilities { class AbilityManager; class PlayerAbilityUser; }
namespace Game::Scripts::Gameplay::UserInterface { class GameplayRootCanvas; class OnScreenHints; class WaveIncomingNotification; class ZombieTimelineHud; }
// clang-format on

namespace Game::Scripts::Gameplay::Story {

class CutsceneSkipInterface;

/// The campaign: seven acts, played one after another, from waking up to driving away. The acts only direct; the
/// world is stepped by the game loop. Each act, cutscene mode and the shared routines have a source file of their own.
class FirstStory final : public Component, public ISaveResetable {
public:
    static constexpr int ActCount = 7;

    void Describe(Fields& fields) override;

    /// Plays the acts from `startingAct`, or from the restart checkpoint if there is one, to the end.
    Task<> PlayStory(CancellationToken token, int startingAct);

    /// 0 WakeUp, 1 GatherPartsAndRepair, 2 Survive, 3 ReturnWheel, 4 Graveyard, 5 Lab, 6 FinalBoss.
    int CurrentAct() const { return _currentAct; }
    /// From 1 to 5; 0 before the first act.
    int CurrentMap() const { return _currentMap; }
    bool FinishedTheStory() const { return _finishedTheStory; }
    bool IsInCutscene() const { return _isInCutscene; }

    const GatherPartsAndRepairActReferences& GatherPartsReferences() const
    {
        return _gatherPartsAndRepairActReferences;
    }
    const ReturnWheelActReference& ReturnWheelReferences() const { return _returnWheelActReferences; }
    const GraveyardActReferences& GraveyardReferences() const { return _graveyardActReferences; }
    const LabActReferences& LabReferences() const { return _labActReferences; }
    const FinalBossReferences& BossReferences() const { return _finalBossReferences; }

    /// Stores the current act.
    void Save();
    /// The stored act; 0 when there is none or it is not one of the story's.
    int Load() const;
    /// Forgets the stored act and the acts' items. The running story ends, so that it stores nothing more.
    void ResetSave() override;

    /// The checkpoint lasts for one launch, through every scene load.
    static void ClearRestartCheckpoint() { _actToStartGameAt = 0; }

    /// Raised when an act is about to run, after CurrentAct was set.
    Event<> CurrentActChanged;
    /// Raised by an act's first step, after CurrentMap was set.
    Event<> ActStarted;

private:
    /// A row of the act table. It holds save ids and not the items, as a delivered item no longer exists.
    struct Act {
        Task<> (FirstStory::*Play)(CancellationToken);
        std::vector<std::string> OnActFailedResetables;
        std::vector<std::string> OnActCompletedSaveable;
    };

    /// A car part to fetch. The type is kept apart because the item may reach the car, and end, at any time.
    struct CarPart {
        explicit CarPart(Ref<GrabItem> item);
        bool IsDelivered() const;
        bool IsCarried() const;
        void BlockPickingUp(bool block) const;

        Ref<GrabItem> Item;
        EGrabItemType Type;
        Vec3 StartPosition;
    };

    /// What differs between the graveyard and the lab.
    struct SideArea {
        Ref<MapPart> Part;
        Ref<MapPartLock> Lock;
        CarPart Prize;
        const GoalHintDescription& Hint;
        const WaveInfo* Wave;
        const FillerZombieDescription& FillerZombies;
    };

    using ShowAction = std::function<Task<>()>;

    /// Seconds into a long cutscene at which the hold-to-skip control appears.
    static constexpr float SkipOfferDelay = 1;
    /// Before and after an area rises.
    static constexpr float RevealPauseSeconds = 0.3f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void BuildActTable();
    void UpdateRestartCheckpoint(int act);
    void OnActStart(int newCurrentMap);
    void OnActCompleted();

    // FirstStoryCutscenes.cpp
    Task<> AwaitToStartCutscene();
    Task<> OnBeginCutscene();
    void OnEndCutscene();
    Task<> SkipCutscene();
    void EndFastForward();
    void FreezeUnits(bool freeze);
    Task<> AwaitDialogue(DialogueInfo dialogue);
    SceneObject& AimCameraAtNewTarget(Vec3 position);
    Task<> ShowWithCamera(Vec3 position, ShowAction onShowAction, CancellationToken token);
    Task<> ZoomCamera(float from, float to, float seconds, CancellationToken token = {});
    void StartlePlayer();

    // FirstStoryRoutines.cpp
    Task<> AwaitDelivery(GoalHintDescription primaryData, CarPart itemToDeliver, CancellationToken token);
    Task<> GuideToCar(CarPart part, CancellationToken token);
    Task<> PlayWave(const WaveInfo* wave, CancellationToken token);
    Task<> RunWaveTimeline(const WaveInfo* wave, CancellationToken token);
    Task<> FightForCarPart(const WaveInfo* wave, CarPart prize, CancellationToken token);
    Task<> RevealArea(Ref<MapPart> part, FillerZombieDescription fillers, CancellationToken token);
    Task<> AwaitPlayerInside(Ref<MapPart> part, CancellationToken token);
    void SpawnFillerZombies(const FillerZombieDescription& description);
    Task<> PointAtCarPart(CarPart part, const Sprite* icon, Task<> errand);
    Task<> ShowGoal(GoalHintDescription description);
    Task<> HideGoal();

    // FirstStoryWakeUp.cpp
    Task<> WakeUpAct(CancellationToken token);
    Task<> CloseInOnSleeper();
    void HolsterWeaponUntilDrawn();
    EnemyLife CreateFirstZombie();
    Task<> PullCameraBack(Vec3 playOffset, CancellationToken token);
    Task<> NoticeZombie(Vec3 zombiePosition, CancellationToken token);
    Task<> ShootHeadOff(EnemyLife zombie, CancellationToken token);
    Task<> ZombieAttackingCar(EnemyLife unit, Ref<FinalGoalCar> car, CancellationToken token);

    // FirstStoryGatherParts.cpp
    Task<> GatherPartsAndRepairAct(CancellationToken token);
    Task<> ShowPartsArrow();
    Task<> AwaitPartsMined(CancellationToken token);
    Task<> AwaitPartsUnloaded(CancellationToken token);
    void RestoreRepairedHood();

    // FirstStorySurvive.cpp
    Task<> SurviveAct(CancellationToken token);
    Task<> SpawnEarlyEnemies(CancellationToken token);
    Vec3 FindEarlyEnemyPoint() const;
    void ReviveFallenPlayer();

    // FirstStoryReturnWheel.cpp
    Task<> ReturnWheelAct(CancellationToken token);
    Task<> PlayJunkyardOpening(Vec3 wheelPosition, CancellationToken token);
    Task<> ShowJunkyardAndWheel(Vec3 wheelPosition, CancellationToken token);
    Task<> AwaitJunkyardDisturbed(CarPart wheel, CancellationToken token);
    Task<> ShowJunkyardLockRising(CancellationToken token);
    void FillJunkyardBreakables();

    // FirstStorySideAreas.cpp
    Task<> GraveyardAct(CancellationToken token);
    Task<> LabAct(CancellationToken token);
    Task<> PlaySideAreaAct(SideArea area, CancellationToken token);
    Task<> PlaySideAreaOpening(SideArea area, CancellationToken token);
    Task<> ShowSideAreaAndPrize(SideArea area, CancellationToken token);

    // FirstStoryFinalBoss.cpp
    Task<> FinalBoss(CancellationToken token);
    Task<> AwaitPlayerInArena(CancellationToken token);
    EnemyLife CreateBoss();
    Task<> PlayBossIntro(EnemyLife boss, CancellationToken token);
    Task<> HearBossComing(CancellationToken token);
    Task<> BreakLog(Ref<EnemyModel> model, CancellationToken token);
    Task<> WalkIntoArena(EnemyLife boss);
    Task<> RoarAtCamera(EnemyUnit& boss, CancellationToken token);
    Task<> MoveArenaLocks(Task<> (MapPartLock::*move)());
    void HandleBossAnimationEvent(const std::string& animationEvent);
    Task<> FightBoss(EnemyLife boss, CancellationToken token);
    Task<> PlayEnding(Ref<EnemyModel> bossModel, CancellationToken token);
    std::vector<Ref<EnemyModel>> KillAllEnemies();
    void StageDriveAway(const std::vector<Ref<EnemyModel>>& bodies);
    Task<> WatchCarLeave();

    /// Where a new game of this launch begins; 0 leaves it to the caller of PlayStory.
    static inline int _actToStartGameAt = 0;

    EnemyFactory* _enemyFactory = nullptr;
    Ref<IPlayerInput> _input;
    IPlatformCalls* _platformCalls = nullptr;
    Ref<PlayerUnit> _playerUnit;
    Ref<CameraFollowWithOffset> _cameraFollow;
    Ref<GameplayRootCanvas> _rootCanvas;
    Ref<FixAnObjectGoal> _goal;
    Ref<DialogueWindow> _dialogueWindow;
    Ref<GoalHint> _goalHint;
    ISoundPlayer* _soundPlayer = nullptr;
    EnemySpawner* _enemySpawner = nullptr;
    Ref<Map> _map;
    UnitsLifetimeController* _unitsLifetimeController = nullptr;
    Ref<ZombieTimelineHud> _zombieTimelineHud;
    IGameTimeProvider* _gameTimeProvider = nullptr;
    Ref<BossHealthDisplay> _bossHealthDisplay;
    Ref<Letterbox> _letterbox;
    Ref<Fader> _fader;
    Ref<CutsceneSkipFader> _cutsceneSkipFader;
    Ref<WaveIncomingNotification> _waveIncomingNotification;
    FullscreenInteraction* _fullscreenInteraction = nullptr;
    AbilityManager* _abilityManager = nullptr;
    Ref<Music> _music;
    PlayerAbilityUser* _playerAbilityUser = nullptr;
    PlayerDamageDealer* _playerDamageDealer = nullptr;
    Ref<OnScreenHints> _onScreenHints;
    const PlayerInitialStateConfig* _initialStateConfig = nullptr;
    Ref<OnFloorHints> _onFloorHints;
    Ref<CutsceneSkipInterface> _cutsceneSkipInterface;
    ISaveLoad* _saveLoad = nullptr;

    WakeUpActReferences _wakeUpActReferences;
    GatherPartsAndRepairActReferences _gatherPartsAndRepairActReferences;
    SurviveActReferences _surviveActReferences;
    ReturnWheelActReference _returnWheelActReferences;
    GraveyardActReferences _graveyardActReferences;
    LabActReferences _labActReferences;
    FinalBossReferences _finalBossReferences;
    const Sprite* _deliverySpatialHintIcon = nullptr;

    std::vector<Act> _acts;
    CancellationSource _story; ///< Linked to the token given to PlayStory.
    int _currentAct = 0;
    int _currentMap = 0;
    bool _finishedTheStory = false;
    bool _isInCutscene = false; ///< Set once the HUD has gone.
    bool _isSkippingCutscene = false;
};

}
