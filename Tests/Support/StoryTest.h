#pragma once

#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Maps/MapPart.h"
#include "Game/Scripts/Gameplay/Story/FirstStory.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitDrop.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"
#include "Tests/Support/GameplayTest.h"

namespace Tests {

/// The shipped game, started at an act of the story. The test is the stagehand: it puts the player where he has to
/// be and takes enemies away, in place of playing.
class StoryTest : public GameplayTest {
protected:
    static constexpr float CoarseDelta = 1.0f / 20;

    void StartAt(int storedAct)
    {
        Launch("Gameplay");
        Resolve<ISaveLoad>().Save<int>("StoryAct", storedAct);
        Step();
    }

    /// Puts a short wave of one walker in the place of a shipped one.
    void ShortenWave(const std::string& name, const std::string& offers = "[]")
    {
        WriteAsset(fmt::format("Configs/Waves/{}.yaml", name),
            fmt::format("{{type: WaveInfo, abilityOffers: {}, "
                        "enemiesInWave: [{{enemy: Configs/Enemies/WalkerA, amount: 1, delayBetween: 2}}]}}",
                offers));
    }

    /// As StepUntil, but it answers every dialogue.
    [[nodiscard]] bool WatchUntil(const std::function<bool()>& condition, float seconds = 60)
    {
        for (float time = 0; time < seconds; time += CoarseDelta) {
            if (condition())
                return true;
            if (Resolve<DialogueWindow>().Object().IsActive())
                Tap(EKey::Space);
            Step(1, CoarseDelta);
        }
        return false;
    }

    /// As WatchUntil, and every enemy is taken away as it appears.
    [[nodiscard]] bool SweepUntil(const std::function<bool()>& condition, float seconds = 60)
    {
        return WatchUntil(
            [&] {
                Resolve<UnitsLifetimeController>().DisposeAllEnemies();
                return condition();
            },
            seconds);
    }

    static FirstStory& Story() { return Resolve<FirstStory>(); }
    static bool IsFreePlay() { return !Resolve<FullscreenInteraction>().IsInteracting(); }
    static bool IsFighting() { return PlayerAbilityUser::IsActiveCombat; }
    static bool ShowsGoal() { return Resolve<GoalHint>().Object().IsActive(); }
    static void PutPlayerAt(Vec3 position, float yaw = 0) { Player().Movement().WarpTo(position, Yaw(yaw)); }

    static SceneObject& InLevel(std::string_view path) { return *Resolve<Map>().Object().Parent()->Find(path); }

    static std::vector<EnemyUnit*> Enemies()
    {
        std::vector<EnemyUnit*> enemies;
        for (const Ref<Unit>& unit : Resolve<UnitsLifetimeController>().GetUnits()) {
            if (auto* enemy = dynamic_cast<EnemyUnit*>(unit.Get()))
                enemies.push_back(enemy);
        }
        return enemies;
    }
};

}
