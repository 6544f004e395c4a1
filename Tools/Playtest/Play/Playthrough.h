#pragma once

#include "Engine/Runtime/Runtime.h"
#include "Tools/Playtest/Bots/IBot.h"
#include "Tools/Playtest/Play/GameRecorder.h"
#include "Tools/Playtest/Play/Photographer.h"
#include "Tools/Playtest/Play/PlayOptions.h"
#include "Tools/Playtest/Play/RunReport.h"
#include "Tools/Playtest/Play/WavWriter.h"
#include "Tools/Playtest/TemporaryFolder.h"

namespace Playtest {

/// One launch of the game, from the boot screen, with a bot at the controls and frames of a fixed length.
/// Destroying it quits the game.
class Playthrough final : public Owner {
public:
    Playthrough(const PlayOptions& options, RunReport& report);

    void PlayToTheEnd();

private:
    RuntimeOptions PrepareRuntime() const;
    void OnSceneLoaded();
    void OnActStarted();
    void Step();
    void TimeDrawing();
    bool MayStartNewGame() const { return _gameplayScenes <= _options.newGames; }
    /// None while the run goes on.
    std::optional<EOutcome> Outcome() const;

    const PlayOptions& _options;
    RunReport& _report;
    TemporaryFolder _scratch;
    Runtime _runtime;
    std::unique_ptr<IBot> _bot;
    GameRecorder _recorder;
    std::optional<Photographer> _photographer;
    std::optional<WavWriter> _soundTrack;
    std::optional<GameView> _game; ///< None on the boot screen.
    int _gameplayScenes = 0;
    bool _hasReachedLastAct = false;
    float _sinceLastFrame = 0; ///< Real seconds; no frames run in the background.
};

}
