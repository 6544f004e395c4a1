/*
 * Writes the report as one JSON object whose keys keep the order in which they are set here. Each
 * act is split between two lists: when it started goes into "acts", its other figures into
 * "act_figures".
 */
#include "Tools/Playtest/Play/RunReport.h"

#include "Engine/Core/Enum.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Playtest {

namespace {

using Json = nlohmann::ordered_json;

// To two decimals: 12.346 becomes 1234.6, then 1235, then 12.35.
double Rounded(double value)
{
    return std::round(value * 100) / 100;
}

}

std::string RunReport::ToJson() const
{
    Json actList = Json::array();
    Json actFigures = Json::array();
    for (const Act& act : acts) {
        actList.push_back({{"act", act.act}, {"seconds", Rounded(act.seconds)}});
        // An act without a level-up gets null here, so the key is present in every entry. Both
        // branches are made Json because the conditional needs one common type.
        actFigures.push_back({{"act", act.act}, {"level", act.level}, {"lowest_health", Rounded(act.lowestHealth)},
            {"peak_enemies", act.peakEnemies}, {"health_lost", Rounded(act.healthLost)},
            {"fight_seconds", Rounded(act.fightSeconds)},
            {"first_level_up", act.firstLevelUp ? Json(Rounded(*act.firstLevelUp)) : Json()}});
    }

    Json json;
    json["outcome"] = std::string(Engine::NameOf(outcome));
    json["acts"] = actList;
    json["seconds"] = Rounded(seconds);
    json["frames"] = frames;
    json["kills"] = kills;
    json["deaths"] = deaths;
    json["level"] = level;
    json["peak_enemies"] = peakEnemies;
    json["weapon"] = weapon;
    json["upgrades"] = upgrades;
    json["abilities"] = abilities;
    json["platform_calls"] = platformCalls;
    json["errors"] = errors;
    json["warnings"] = warnings;
    json["live_objects"] = liveObjects;
    json["heap_kb"] = heapKilobytes;
    // Sixteen hexadecimal digits in a string, as many JSON readers hold numbers as doubles, which
    // are exact only up to 2^53.
    json["state_hash"] = fmt::format("{:016x}", stateHash);
    json["act_figures"] = actFigures;
    // The key is left out altogether when no frame was timed.
    if (drawing) {
        json["drawing"] = {{"ms", Rounded(drawing->milliseconds)},
            {"processor_ms", Rounded(drawing->processorMilliseconds)}, {"draw_calls", drawing->drawCalls},
            {"triangles", drawing->triangles}};
    }
    return json.dump();
}

}
