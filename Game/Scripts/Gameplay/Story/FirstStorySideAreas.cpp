/*
 * Runs the graveyard and lab acts through one shared sequence. Each act marks its start and packs
 * its own references into a SideArea; the sequence then opens the area if it is closed, waits for
 * the player to step inside, locks it for the wave, and unlocks it for the delivery of the part.
 */
#include "Game/Scripts/Gameplay/Story/FirstStory.h"

#include "Game/Scripts/Gameplay/Maps/MapPart.h"
#include "Game/Scripts/Gameplay/Maps/MapPartLock.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

constexpr int GraveyardMapNumber = 3;
constexpr int LabMapNumber = 4;

/// Time to see the car take its new part.
constexpr float AdmireCarSeconds = 1.5f;
constexpr float SettleSeconds = 0.5f;

}

Task<> FirstStory::GraveyardAct(CancellationToken token)
{
    const GraveyardActReferences& references = _graveyardActReferences;
    OnActStart(GraveyardMapNumber);
    // The values fill SideArea by position, so their order matters. This is a plain function that
    // hands on the inner task, so the act is marked as started during the call itself.
    return PlaySideAreaAct({references.GraveyardPart, references.GraveyardLock, CarPart(references.ItemToDeliver),
                               references.HintDescription, references.EnemyWave, references.FillerZombies},
        std::move(token));
}

Task<> FirstStory::LabAct(CancellationToken token)
{
    const LabActReferences& references = _labActReferences;
    OnActStart(LabMapNumber);
    return PlaySideAreaAct({references.LabPart, references.LabLock, CarPart(references.ItemToDeliver),
                               references.HintDescription, references.Wave, references.FillerZombies},
        std::move(token));
}

Task<> FirstStory::PlaySideAreaAct(SideArea area, CancellationToken token)
{
    // The way leads through the junkyard, which a resumed run finds closed.
    if (MapPart& junkyard = *_returnWheelActReferences.MapPartToOpen; !junkyard.IsActive())
        junkyard.ActivatePartInstant();
    // An area that is already open skips the cutscene, and with it the filler zombies that the
    // opening spawns.
    if (!area.Part->IsActive())
        co_await PlaySideAreaOpening(area, token);

    co_await ShowGoal(area.Hint);
    co_await PointAtCarPart(area.Prize, area.Hint.Icon, AwaitPlayerInside(area.Part, token));
    // Raised only once the player's position is within the part's bounds, so that he is inside
    // when it closes.
    co_await area.Lock->Show();
    co_await HideGoal();

    co_await FightForCarPart(area.Wave, area.Prize, token);
    co_await area.Lock->Hide();

    co_await AwaitDelivery(area.Hint, area.Prize, token);
    OnActCompleted();
}

Task<> FirstStory::PlaySideAreaOpening(SideArea area, CancellationToken token)
{
    co_await AwaitToStartCutscene();
    OnBeginCutscene().Detach();
    // Takes no token, unlike the later pause.
    co_await Delay(AdmireCarSeconds);
    co_await ShowWithCamera(
        area.Part->AnimationZoomTarget().Position(), [&] { return ShowSideAreaAndPrize(area, token); }, token);
    co_await Delay(SettleSeconds, token);
    OnEndCutscene();
}

Task<> FirstStory::ShowSideAreaAndPrize(SideArea area, CancellationToken token)
{
    co_await Delay(RevealPauseSeconds, token);
    co_await RevealArea(area.Part, area.FillerZombies, token);
    // The task is empty because nothing has to play while the camera visits the prize.
    co_await ShowWithCamera(area.Prize.StartPosition, [] { return Task<>(); }, token);
}

}
