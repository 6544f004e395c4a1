/*
 * Turns the running game into the figures of a RunReport, mostly by comparing a frame with the one
 * before. RecordFrame updates the enemy list and kill count first, since the act figures and the
 * progress check read them, and takes its time from the report, which the caller must already have
 * moved on. BeginScene has to precede the first RecordFrame of a new scene, or leftovers of the
 * former scene would be compared with it.
 */
#include "Tools/Playtest/Play/GameRecorder.h"

#include "Engine/Core/Service.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Gameplay/LevelGoals/PlayerItemBreaker.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"
#include "Tools/Playtest/Benchmark/AllocationCounter.h"
#include "Tools/Playtest/Play/RunReport.h"

namespace Playtest {

GameRecorder::GameRecorder(RunReport& report)
    : _report(report)
{
}

// With no enemies remembered and the last health at 0, the first frame adds neither kills nor lost
// health. Breakables are looked up only here, so ProgressOf knows none that appear later.
void GameRecorder::BeginScene()
{
    const Scene& scene = Service<Scene>();
    _report.liveObjects.push_back(scene.ObjectCount());
    _report.heapKilobytes.push_back(HeapBytes() / 1024);
    _enemies.clear();
    _lastHealth = 0;
    const std::vector<BreakableItem*> breakables = scene.FindAll<BreakableItem>();
    _breakables.assign(breakables.begin(), breakables.end());
}

void GameRecorder::RecordAct(const GameView& game)
{
    _report.acts.push_back({game.story.CurrentAct(), _report.seconds, game.upgrades.CurrentLevel()});
}

void GameRecorder::RecordFrame(const GameView& game)
{
    CountEnemies(game);
    HashState(game);

    const bool isDead = game.Window() == EWindow::Lose;
    // Only the frame in which the Lose window appears adds a death: open for 90 frames in a row,
    // it still counts once.
    _report.deaths += isDead && !_wasDead;
    _wasDead = isDead;

    if (!_report.acts.empty())
        RecordActFigures(game);

    // Any difference counts, a fall as well as a rise, as the hits left on breakables go down.
    if (const Progress progress = ProgressOf(game); progress != _progress) {
        _progress = progress;
        _progressTime = _report.seconds;
    }
}

void GameRecorder::RecordEquipment(const GameView& game)
{
    _report.level = game.upgrades.CurrentLevel();
    _report.weapon = game.player.Attack().CurrentWeapon()->AssetName();
    for (const UpgradeConfig* upgrade : game.upgradesConfig.UpgradeConfigPool) {
        if (const int level = game.upgrades.GetUpgradeLevel(*upgrade); level > 0)
            _report.upgrades[upgrade->Name()] = level;
    }
    for (const Ability* ability : game.abilities.GetActiveAbilities())
        _report.abilities[ability->GetConfig().Name()] = ability->Stacks;
}

double GameRecorder::SecondsWithoutProgress() const
{
    return _report.seconds - _progressTime;
}

// A kill is an enemy listed in the last frame whose life has ended since. If two of five have
// ended, kills rises by 2, and the list is then rebuilt from the living, so neither is counted
// again.
void GameRecorder::CountEnemies(const GameView& game)
{
    for (const EnemyLife& life : _enemies)
        _report.kills += !life;
    _enemies.clear();
    for (const Ref<Unit>& unit : game.units.GetUnits()) {
        if (EnemyUnit* enemy = unit ? unit->GetComponent<EnemyUnit>() : nullptr; enemy && EnemyLife(*enemy))
            _enemies.emplace_back(*enemy);
    }
    _report.peakEnemies = std::max(_report.peakEnemies, static_cast<int>(_enemies.size()));
}

void GameRecorder::RecordActFigures(const GameView& game)
{
    RunReport::Act& act = _report.acts.back();
    act.lowestHealth = std::min(act.lowestHealth, Clamp01(game.HealthShare()));
    act.peakEnemies = std::max(act.peakEnemies, static_cast<int>(_enemies.size()));

    const float health = game.player.Health().CurrentHealth();
    // A drop from 80 to 65 adds 15; a rise from 65 to 90 gives -25, which is cut to 0, so healing
    // takes nothing off.
    act.healthLost += std::max(std::exchange(_lastHealth, health) - health, 0.0f);

    // Taken whether or not there is a fight, so that the time before a fight is not added to it.
    const double elapsed = _report.seconds - std::exchange(_lastFrameTime, _report.seconds);
    if (PlayerAbilityUser::IsActiveCombat && game.Window() == EWindow::None)
        act.fightSeconds += elapsed;
    if (!act.firstLevelUp && game.upgrades.CurrentLevel() > act.level)
        act.firstLevelUp = _report.seconds - act.seconds;
}

// The hash is never started anew, so its value depends on all frames so far and on the order of
// the units in each.
void GameRecorder::HashState(const GameView& game)
{
    for (const Ref<Unit>& unit : game.units.GetUnits()) {
        if (unit) {
            _hash.Add(unit->Position());
            _hash.Add(unit->Health().CurrentHealth());
        }
    }
    _hash.Add(game.wallet.GetCurrency(ECurrency::Coin));
    _report.stateHash = _hash.Value();
}

GameRecorder::Progress GameRecorder::ProgressOf(const GameView& game) const
{
    Progress progress{.acts = _report.acts.size(),
        .kills = _report.kills,
        .coins = game.wallet.GetCurrency(ECurrency::Coin),
        .spareParts = game.player.Breaker().ItemsCollectedState(),
        .isCarrying = game.player.Grabber().IsHolding(),
        .weapon = game.player.Attack().CurrentWeapon()};
    // A breakable that is gone adds 0, so its destruction lowers the sum just as a hit does.
    for (const Ref<const BreakableItem>& breakable : _breakables)
        progress.breakableHitsLeft += breakable ? breakable->HitsLeft() : 0;
    return progress;
}

}
