#pragma once

#include "Game/Scripts/Gameplay/Units/EnemyLife.h"
#include "Tools/Playtest/Play/GameView.h"
#include "Tools/Playtest/Play/StateHash.h"

namespace Playtest {

struct RunReport;

/// Enters in a report what happens in the game, frame by frame, and notes when the run last got anywhere.
class GameRecorder {
public:
    explicit GameRecorder(RunReport& report);

    /// After the first frame of a gameplay scene, ahead of RecordFrame.
    void BeginScene();
    void RecordAct(const GameView& game);
    void RecordFrame(const GameView& game);
    /// The level, weapon, upgrades and abilities as they stand.
    void RecordEquipment(const GameView& game);

    /// Since the last kill, hit on a breakable, pick-up, delivery or new act.
    double SecondsWithoutProgress() const;

private:
    /// Whatever changes when the run gets somewhere.
    struct Progress {
        std::size_t acts = 0;
        int kills = 0;
        int breakableHitsLeft = 0;
        int coins = 0;
        int spareParts = 0;
        bool isCarrying = false;
        const void* weapon = nullptr;

        bool operator==(const Progress&) const = default;
    };

    void CountEnemies(const GameView& game);
    void RecordActFigures(const GameView& game);
    void HashState(const GameView& game);
    Progress ProgressOf(const GameView& game) const;

    RunReport& _report;
    StateHash _hash;
    std::vector<EnemyLife> _enemies; ///< Of the last frame.
    std::vector<Ref<const BreakableItem>> _breakables;
    bool _wasDead = false;
    float _lastHealth = 0;
    double _lastFrameTime = 0;
    Progress _progress;
    double _progressTime = 0;
};

}
