/*
 * Runs the campaign as a loop over a table of act coroutines and keeps its progress. Awake builds
 * the table, so it has to run before PlayStory, which picks the first act, then records the
 * checkpoint, announces and awaits each act in turn. Two kinds of progress exist side by side: the
 * saved act and item ids, which go through the save service, and a static restart checkpoint,
 * which lives in memory. Update turns a skip request into a fast-forward, and cancelling the
 * story's token ends the loop.
 */
#include "Game/Scripts/Gameplay/Story/FirstStory.h"

#include "Engine/Rendering/Sprite.h"
#include "Game/Scripts/Camerawork/Letterbox.h"
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PickupWeaponInteractionZone.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Game/Scripts/Sounds/Music.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

constexpr const char* SaveKey = "StoryAct";

// These are indexes into the act table, so a change to the order of rows in BuildActTable has to
// be matched here.
constexpr int WakeUpActNumber = 0;
constexpr int GatherActNumber = 1;
constexpr int SurviveActNumber = 2;

/// A breath before the first wave, for a player who has just lost to it.
constexpr float RetryPauseSeconds = 2;

}

void FirstStory::Describe(Fields& fields)
{
    fields.Inject(_enemyFactory);
    fields.Inject(_input);
    fields.Inject(_platformCalls);
    fields.Inject(_playerUnit);
    fields.Inject(_cameraFollow);
    fields.Inject(_rootCanvas);
    fields.Inject(_goal);
    fields.Inject(_dialogueWindow);
    fields.Inject(_goalHint);
    fields.Inject(_soundPlayer);
    fields.Inject(_enemySpawner);
    fields.Inject(_map);
    fields.Inject(_unitsLifetimeController);
    fields.Inject(_zombieTimelineHud);
    fields.Inject(_gameTimeProvider);
    fields.Inject(_bossHealthDisplay);
    fields.Inject(_letterbox);
    fields.Inject(_fader);
    fields.Inject(_cutsceneSkipFader);
    fields.Inject(_waveIncomingNotification);
    fields.Inject(_fullscreenInteraction);
    fields.Inject(_abilityManager);
    fields.Inject(_music);
    fields.Inject(_playerAbilityUser);
    fields.Inject(_playerDamageDealer);
    fields.Inject(_onScreenHints);
    fields.Inject(_initialStateConfig);
    fields.Inject(_onFloorHints);
    fields.Inject(_cutsceneSkipInterface);
    fields.Inject(_saveLoad);

    fields.Required("wakeUpActReferences", _wakeUpActReferences);
    fields.Required("gatherPartsAndRepairActReferences", _gatherPartsAndRepairActReferences);
    fields.Required("surviveActReferences", _surviveActReferences);
    fields.Required("returnWheelActReferences", _returnWheelActReferences);
    fields.Required("graveyardActReferences", _graveyardActReferences);
    fields.Required("labActReferences", _labActReferences);
    fields.Required("finalBossReferences", _finalBossReferences);
    fields.Required("deliverySpatialHintIcon", _deliverySpatialHintIcon);
}

Task<> FirstStory::PlayStory(CancellationToken token, int startingAct)
{
    // The story gets a source of its own so that ResetSave can end it without touching the
    // caller's.
    _story = CancellationSource(token);
    const CancellationToken storyToken = _story.Token();

    _letterbox->HideLetterbox(0).Detach();
    const int checkpoint = _actToStartGameAt;
    // A checkpoint outranks the caller's choice. With checkpoint 1 and a startingAct of 4, the
    // story begins at act 1.
    if (checkpoint != 0)
        startingAct = checkpoint;
    _music->UpdateMusic(startingAct == WakeUpActNumber ? Music::EMusic::None : Music::EMusic::Peace);
    // A checkpoint of 2 starts past the act that repairs the hood, so the repaired state has to be
    // put in place here.
    if (checkpoint >= SurviveActNumber) {
        RestoreRepairedHood();
        co_await Delay(RetryPauseSeconds);
    }

    // The token is tested here too, as an act may return normally after a cancellation.
    for (int act = startingAct; act < ActCount && !storyToken.IsCancelled(); ++act) {
        UpdateRestartCheckpoint(act);
        _currentAct = act;
        CurrentActChanged.Raise();
        co_await (this->*_acts.at(act).Play)(storyToken);
    }
}

void FirstStory::Save()
{
    _saveLoad->Save<int>(SaveKey, _currentAct);
}

int FirstStory::Load() const
{
    const int act = _saveLoad->LoadOrDefault<int>(SaveKey, 0);
    // Valid acts are 0 to 6; a stored 7 or -1 falls through to the warning and gives 0.
    if (act >= 0 && act < ActCount)
        return act;
    Log::Warning("The stored act {} is not one of the story's and is ignored", act);
    return 0;
}

void FirstStory::ResetSave()
{
    // This comes before the deletions because OnActCompleted checks the same token before it
    // writes item ids.
    _story.Cancel();
    _saveLoad->Delete(SaveKey);
    // The failed lists cover every id in the completed lists, so going through them alone removes
    // all that OnActCompleted can write.
    for (const Act& act : _acts) {
        for (const std::string& saveId : act.OnActFailedResetables)
            _saveLoad->Delete(saveId);
    }
}

void FirstStory::Awake()
{
    // The time scale is global, so a fast-forward or pause from an earlier scene could otherwise
    // carry over.
    Time::SetScale(1);
    BuildActTable();
}

void FirstStory::Update()
{
    if (_cutsceneSkipInterface->SkipRequested) {
        // Clearing the request first makes one full bar start one SkipCutscene, not another on
        // each frame.
        _cutsceneSkipInterface->Hide();
        SkipCutscene().Detach();
    }
}

void FirstStory::OnDestroy()
{
    // These outlive the scene, and the story may have been cut off anywhere.
    if (_isSkippingCutscene)
        EndFastForward();
    PlayerAbilityUser::IsActiveCombat = false;
}

void FirstStory::BuildActTable()
{
    const std::string& wheel = _returnWheelActReferences.ItemToGrab->SaveId();
    const std::string& junkyardWeapon = _returnWheelActReferences.Weapon->SaveId();
    const std::string& gas = _graveyardActReferences.ItemToDeliver->SaveId();
    const std::string& graveyardWeapon = _graveyardActReferences.Weapon->SaveId();
    const std::string& engine = _labActReferences.ItemToDeliver->SaveId();
    // A row's position is its act number, and there must be ActCount rows, as PlayStory looks up
    // each number below that. The ids are copied into the rows, so they stay usable after the
    // items are gone.
    _acts = {
        {&FirstStory::WakeUpAct, {}, {}},
        {&FirstStory::GatherPartsAndRepairAct, {}, {}},
        {&FirstStory::SurviveAct, {}, {}},
        {&FirstStory::ReturnWheelAct, {wheel, junkyardWeapon}, {wheel}},
        {&FirstStory::GraveyardAct, {gas, graveyardWeapon}, {gas}},
        {&FirstStory::LabAct, {engine}, {engine}},
        {&FirstStory::FinalBoss, {}, {}},
    };
}

// Acts 0 and 1 leave the value as it was. Reaching act 2 writes 2, and reaching act 4 writes 1, so
// the next PlayStory starts at act 1.
void FirstStory::UpdateRestartCheckpoint(int act)
{
    // Whoever loses the first wave tries it again; whoever gets further starts over, less the waking up.
    if (act == SurviveActNumber)
        _actToStartGameAt = SurviveActNumber;
    else if (act > SurviveActNumber)
        _actToStartGameAt = GatherActNumber;
}

void FirstStory::OnActStart(int newCurrentMap)
{
    _currentMap = newCurrentMap;
    ActStarted.Raise();
}

void FirstStory::OnActCompleted()
{
    // A cancelled story throws here, so an act that was cut off does not mark its items as
    // delivered.
    _story.Token().ThrowIfCancelled();
    for (const std::string& saveId : _acts[_currentAct].OnActCompletedSaveable)
        _saveLoad->Save<bool>(saveId, true);
}

}
