/*
 * Plays the act in which the player mines a pile for parts and unloads them, after which the car
 * gets its hood. A camera shot with an arrow shows the pile, then two waits follow in a fixed
 * order: first for the pile to be used up, then for the player's collected count to reach zero.
 * Both waits drive the same goal card, the second retargeting what the first put up, and the act
 * resets its bar and checkmark at the end.
 */
#include "Game/Scripts/Gameplay/Story/FirstStory.h"

#include "Game/Scripts/Camerawork/Letterbox.h"
#include "Game/Scripts/Gameplay/Effects/OnFloorHints.h"
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Gameplay/LevelGoals/FinalGoalCar.h"
#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/LevelGoals/PlayerItemBreaker.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/UserInterface/GameplayRootCanvas.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Sounds/Music.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

constexpr int MapNumber = 1;

constexpr float ArrowPopSeconds = 0.4f;
constexpr float ArrowStaySeconds = 2;
constexpr float MiningPollSeconds = 0.25f;

TweenHandle Scale(SceneObject& object, float from, float to, EEase ease)
{
    // The callback keeps a reference to the object, so the object has to stay alive until the
    // tween ends.
    return Tween(from, to, ArrowPopSeconds).Ease(ease).Play(object, [&object](float scale) {
        object.SetLocalScale(Vec3(scale));
    });
}

}

Task<> FirstStory::GatherPartsAndRepairAct(CancellationToken token)
{
    const GatherPartsAndRepairActReferences& references = _gatherPartsAndRepairActReferences;
    OnActStart(MapNumber);

    // A story that starts here has no cutscene running to carry on from.
    if (!_letterbox->IsDisplayed()) {
        _letterbox->ShowLetterbox(0).Detach();
        _rootCanvas->Hide(true).Detach();
    }
    co_await ShowWithCamera(references.PartsSource->Position(), [this] { return ShowPartsArrow(); }, token);
    OnEndCutscene();
    _music->UpdateMusic(Music::EMusic::Peace);

    co_await AwaitPartsMined(token);
    co_await AwaitPartsUnloaded(token);
    _goal->Car().CarReceivePartAnimation();
    _goal->Car().OnItemDelivery(EGrabItemType::Hood);

    // Awaited, so that the bar and the checkmark are reset only once the card is away.
    co_await HideGoal();
    _goalHint->SetProgressBar(false, 0);
    _goalHint->SetCheckmark(false);
    OnActCompleted();
}

// Lasts about 2.8 seconds: 0.4 to pop up, 2 to stay and 0.4 to shrink. It has no token to check,
// so it is written to run its full length.
Task<> FirstStory::ShowPartsArrow()
{
    const Ref<SceneObject> arrow = _gatherPartsAndRepairActReferences.Arrow;
    arrow->SetActive(true);
    _soundPlayer->PlaySound("spare_parts_hint_arrow", ESoundSource::Gameplay);
    co_await Scale(*arrow, 0, 1, EEase::OutBack);
    co_await Delay(ArrowStaySeconds);
    co_await Scale(*arrow, 1, 0, EEase::Linear);
    arrow->SetActive(false);
}

Task<> FirstStory::AwaitPartsMined(CancellationToken token)
{
    const Ref<BreakableItem> pile = _gatherPartsAndRepairActReferences.PartsSource;
    _goalHint->SetProgressBar(true, 0);
    ShowGoal(_gatherPartsAndRepairActReferences.BoxHint).Detach();
    // The floor trail needs the pile's object, so without a pile the act goes straight on to
    // unloading.
    if (!pile)
        co_return;

    const FloorHintHandle path = _onFloorHints->StartHinting(_playerUnit->Object(), pile->Object());
    while (pile && !pile->IsDepleted()) {
        const auto total = static_cast<float>(pile->TotalHits());
        // Fills up as hits are spent: with 10 hits in total and 4 left, the bar shows 1 - 4 / 10 =
        // 0.6.
        _goalHint->SetProgressBar(true, 1 - static_cast<float>(pile->HitsLeft()) / total);
        _goalHint->SetCheckmark(false);
        co_await Delay(MiningPollSeconds, token);
    }
    _onFloorHints->StopHinting(path);
}

Task<> FirstStory::AwaitPartsUnloaded(CancellationToken token)
{
    const FloorHintHandle path = _onFloorHints->StartHinting(_playerUnit->Object(), _goal->CarTransform());
    _goalHint->SetTarget(_gatherPartsAndRepairActReferences.RepairCarAnchor);
    _goalHint->SetProgressBar(true, 1);
    _goalHint->SetCheckmark(true);

    // A player who carries nothing meets this from the outset.
    co_await WaitUntil([this] { return _playerUnit->Breaker().ItemsCollectedState() == 0; }, token);
    // Lets the scrap finish its flight before the trail goes and the car reacts.
    co_await Delay(PlayerItemBreaker::ScrapFlyAnimationLength);
    _onFloorHints->StopHinting(path);
}

// Puts the act's result in place without playing it: the pile is off and the hood is on, with no
// receiving animation.
void FirstStory::RestoreRepairedHood()
{
    _gatherPartsAndRepairActReferences.PartsSource->Object().SetActive(false);
    _goal->Car().OnItemDelivery(EGrabItemType::Hood);
}

}
