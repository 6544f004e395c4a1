#include "Game/Scripts/Gameplay/Story/FirstStory.h"

#include "Engine/Navigation/Navigation.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/LevelGoals/FinalGoalCar.h"
#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Maps/MapPart.h"
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemySpawner.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/WaveInfo.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityManager.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/UserInterface/OnScreenHints.h"
#include "Game/Scripts/Gameplay/UserInterface/WaveIncomingNotification.h"
#include "Game/Scripts/Gameplay/UserInterface/ZombieTimelineHud.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Sounds/Music.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

/// How far along the way the edge hint looks: just off the screen.
constexpr float HintLeadDistance = 14;
constexpr float WaveClearedPollSeconds = 0.25f;

/// A chest for each offer that is due from `from` up to, but not at, `to` seconds into the wave.
void CreateDueOffers(AbilityManager& abilities, const WaveInfo& wave, float from, float to)
{
    for (const AbilityOfferWaveSpawnInfo& offer : wave.AbilityOffers) {
        if (offer.DelayBefore >= from && offer.DelayBefore < to)
            abilities.CreateAbilityOffer(false);
    }
}

/// A corner nearer than this is one that the player is turning already.
constexpr float ShortestLeg = 1;

/// A point the distance away in the direction of the way's first leg, so that the hint shows where the player can
/// walk from here, and not across the wall where the way turns. None when the whole way is shorter.
std::optional<Vec3> PointAhead(const NavigationPath& path, float distance)
{
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        length += Distance(path.corners[i - 1], path.corners[i]);
    if (length < distance)
        return std::nullopt;
    const Vec3 start = path.corners.front();
    for (const Vec3& corner : path.corners) {
        if (Distance(start, corner) >= ShortestLeg)
            return start + Normalized(corner - start) * distance;
    }
    return std::nullopt;
}

}

FirstStory::CarPart::CarPart(Ref<GrabItem> item)
    : Item(item)
    , Type(item->ItemType())
    , StartPosition(item->Position())
{
}

bool FirstStory::CarPart::IsDelivered() const
{
    // One that was delivered in an earlier launch is only switched off. So is one in the player's hands.
    return !Item || (!Item->Object().IsActiveSelf() && !Item->HasHolder());
}

bool FirstStory::CarPart::IsCarried() const
{
    return Item && Item->HasHolder();
}

void FirstStory::CarPart::BlockPickingUp(bool block) const
{
    if (Item)
        Item->SetBlockPickingUpExternal(block);
}

Task<> FirstStory::AwaitDelivery(GoalHintDescription primaryData, CarPart itemToDeliver, CancellationToken token)
{
    itemToDeliver.BlockPickingUp(false);
    _goalHint->SetCheckmark(false);
    ShowGoal(primaryData).Detach();
    co_await PointAtCarPart(itemToDeliver, primaryData.Icon, GuideToCar(itemToDeliver, token));

    if (!token.IsCancelled())
        _goal->Car().OnItemDelivery(itemToDeliver.Type);
    HideGoal().Detach();
    _goalHint->SetCheckmark(false);
}

Task<> FirstStory::GuideToCar(CarPart part, CancellationToken token)
{
    const Ref<SceneObject> car = _goal->CarTransform();
    bool isCarHinted = false;
    const auto hintCar = [&](bool hint) {
        if (std::exchange(isCarHinted, hint) == hint)
            return;
        if (hint)
            _onScreenHints->AddItemTooLookAt(*car, _deliverySpatialHintIcon);
        else
            _onScreenHints->RemoveItemTooLookAt(car);
    };

    while (!part.IsDelivered() && !token.IsCancelled()) {
        const bool isCarried = part.IsCarried();
        _goalHint->SetCheckmark(isCarried);
        _goalHint->SetTarget(isCarried ? *car : part.Item->Object());
        hintCar(isCarried);
        co_await NextFrame();
    }
    hintCar(false);
}

Task<> FirstStory::PlayWave(const WaveInfo* wave, CancellationToken token)
{
    _soundPlayer->PlaySound("survive_act_begin", ESoundSource::Gameplay);
    co_await _waveIncomingNotification->Play();
    _music->UpdateMusic(Music::EMusic::Battle);

    const int zone = _map->GetPartThatContainPoint(_playerUnit->Position());
    _zombieTimelineHud->SetIcons(wave->GetEnemyIconPositions(), wave->GetAbilityOfferIconPositions());
    _zombieTimelineHud->SetFill(0);
    co_await _zombieTimelineHud->Show();

    const Task<> spawning = _enemySpawner->SpawnWave(*wave, zone, token);
    co_await RunWaveTimeline(wave, token);
    while ((!spawning.IsDone() || _enemySpawner->AnyAliveEnemiesInWave()) && !token.IsCancelled())
        co_await Delay(WaveClearedPollSeconds);

    co_await _zombieTimelineHud->Hide(token.IsCancelled());
    _music->UpdateMusic(Music::EMusic::Peace);
}

Task<> FirstStory::RunWaveTimeline(const WaveInfo* wave, CancellationToken token)
{
    const float length = wave->CalculateTotalTime();
    const float start = _gameTimeProvider->TimeSinceStart();
    float lastCheck = 0;
    for (float elapsed = 0; elapsed < length; elapsed = _gameTimeProvider->TimeSinceStart() - start) {
        _zombieTimelineHud->SetFill(elapsed / length);
        CreateDueOffers(*_abilityManager, *wave, lastCheck, elapsed);
        lastCheck = elapsed;
        co_await NextFrame();
        if (token.IsCancelled())
            co_return;
    }
    _zombieTimelineHud->SetFill(1);
    CreateDueOffers(*_abilityManager, *wave, lastCheck, Infinity);
}

Task<> FirstStory::FightForCarPart(const WaveInfo* wave, CarPart prize, CancellationToken token)
{
    if (_initialStateConfig->BlockCarPartsDuringWaves)
        prize.BlockPickingUp(true);
    PlayerAbilityUser::IsActiveCombat = true;
    co_await PlayWave(wave, token);
    PlayerAbilityUser::IsActiveCombat = false;
    prize.BlockPickingUp(false);
}

Task<> FirstStory::RevealArea(Ref<MapPart> part, FillerZombieDescription fillers, CancellationToken token)
{
    co_await part->ActivatePartWithAnimation();
    SpawnFillerZombies(fillers);
    co_await Delay(RevealPauseSeconds, token);
}

Task<> FirstStory::AwaitPlayerInside(Ref<MapPart> part, CancellationToken token)
{
    const Bounds bounds = part->Bounds;
    co_await WaitUntil([&] { return bounds.Contains(_playerUnit->Position()); }, token);
}

void FirstStory::SpawnFillerZombies(const FillerZombieDescription& description)
{
    for (const Ref<SceneObject>& point : description.SpawnPoints)
        _enemyFactory->Create(*description.Config, point->Position(), true);
}

/// For as long as an errand lasts. The hint follows the way to the part, as the straight line may lead into the
/// forest, and hides while the part is carried.
Task<> FirstStory::PointAtCarPart(CarPart part, const Sprite* icon, Task<> errand)
{
    const Ref<SceneObject> waypoint = SceneObject::Create("CarPartWaypoint");
    _onScreenHints->AddItemTooLookAt(*waypoint, icon);
    NavigationPath path;
    while (!errand.IsDone()) {
        waypoint->SetActive(part.Item && part.Item->Object().IsActive());
        if (waypoint->IsActive()) {
            Service<Navigation>().FindPath(_playerUnit->Position(), part.Item->Position(), path);
            waypoint->SetPosition(PointAhead(path, HintLeadDistance).value_or(part.Item->Position()));
        }
        co_await NextFrame();
    }
    _onScreenHints->RemoveItemTooLookAt(waypoint);
    waypoint->Destroy();
    co_await errand;
}

Task<> FirstStory::ShowGoal(GoalHintDescription description)
{
    _goalHint->SetPrimaryData(description);
    // The last goal's card may still be on its way out, and would take this one with it.
    _goalHint->CancelAnimations();
    co_await _goalHint->Show();
}

Task<> FirstStory::HideGoal()
{
    _goalHint->CancelAnimations();
    co_await _goalHint->Hide();
}

}
