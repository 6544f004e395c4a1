#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

enum class EOutcome { Victory, Defeat, Stopped, Timeout, Stuck };

constexpr auto EnumNames(EOutcome)
{
    return std::array{"victory", "defeat", "stopped", "timeout", "stuck"};
}

/// What happened in one launch of the game. Times are simulated real seconds.
struct RunReport {
    struct Act {
        int act = 0;
        double seconds = 0;     ///< When it started.
        int level = 0;          ///< When it started.
        float lowestHealth = 1; ///< As a share of the maximum.
        int peakEnemies = 0;
        float healthLost = 0;                 ///< In all, however much was healed.
        double fightSeconds = 0;              ///< In a wave or against the boss, windows aside.
        std::optional<double> firstLevelUp{}; ///< Seconds into the act.
    };

    /// The most that any of the timed frames took, each figure on its own.
    struct Drawing {
        double milliseconds = 0;
        double processorMilliseconds = 0;
        int drawCalls = 0;
        int triangles = 0;
    };

    /// One line.
    std::string ToJson() const;
    bool IsClean() const { return errors == 0 && outcome != EOutcome::Stuck; }

    EOutcome outcome = EOutcome::Timeout;
    std::vector<Act> acts;
    double seconds = 0;
    std::uint64_t frames = 0;
    int kills = 0;
    int deaths = 0;
    int level = 0;
    int peakEnemies = 0;
    std::string weapon;
    std::map<std::string, int> upgrades;
    std::map<std::string, int> abilities;
    std::vector<std::string> platformCalls;
    int errors = 0;
    int warnings = 0;
    std::vector<std::size_t> liveObjects;   ///< At the first frame of each gameplay scene.
    std::vector<std::size_t> heapKilobytes; ///< At the same frames.
    std::uint64_t stateHash = 0;
    std::optional<Drawing> drawing;
};

}
