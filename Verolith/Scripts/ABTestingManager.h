#pragma once

#include "Verolith/Scripts/Abstracts/BaseManager.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tavrenn::Verolith {

/// Draws the player's A/B sample once and keeps it. A sample reads "1-control": the test's version and a name.
class ABTestingManager final : public BaseManager {
public:
    static constexpr auto ControlSample = "control";

    /// Empty when no test was running at the first launch.
    const std::string& GetPlayerSample();
    bool IsPlayerSample(const std::string& name);
    /// In any version of the test.
    bool IsPlayerSampleContains(const std::string& name);

    /// As stored, whatever this launch goes by.
    std::string GetSample() const;
    /// Whether one is stored.
    bool IsSample() const;
    /// Stores it for the next launch; without one, that launch draws again.
    void SetSample(std::optional<std::string> sample);

    std::string ConvertSample(std::string_view sample, bool allVersions) const;
    std::vector<std::string> GetABSamples() const;
    /// Each choice's share of the players.
    float GetABPercent() const;
    /// Stores the choice that a draw from 0 to 1 falls on, unless a sample is stored.
    void GenerateSample(float draw);

private:
    void Awake() override;
    void Start() override;

    std::map<std::string, bool> _results;
    std::optional<std::string> _sample;
};

}
