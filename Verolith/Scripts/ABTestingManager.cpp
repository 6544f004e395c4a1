/*
 * Assigns the player to one choice of an A/B test and answers questions about it. The first query
 * draws and stores a sample if none is stored, then fixes the one this launch goes by. Later
 * queries reuse that value, so storing another sample does not change the running launch.
 */
#include "Verolith/Scripts/ABTestingManager.h"

#include "Engine/Core/Log.h"
#include "Verolith/Scripts/TRDataManager.h"
#include "Verolith/Scripts/TRManager.h"
#include "Verolith/Scripts/Utils/Entropy.h"
#include "Verolith/Scripts/Utils/Trim.h"

namespace Tavrenn::Verolith {

void ABTestingManager::Awake()
{
    BaseManager::Awake();
    TrManager().abTestingManager = this;
}

void ABTestingManager::Start()
{
    if (Configuration().ABDebugLog)
        Log::Info("[AB Testing] : {}", GetPlayerSample());
}

const std::string& ABTestingManager::GetPlayerSample()
{
    // The draw comes first even when a test build forces a sample. The forced one is used for this
    // launch but never stored.
    if (!_sample) {
        GenerateSample(DrawChance());
        const std::string& forced = Configuration().ABForcedSample;
        _sample = TRManager::IsTestBuild() && !forced.empty() ? ConvertSample(forced, false) : GetSample();
    }
    return *_sample;
}

bool ABTestingManager::IsPlayerSample(const std::string& name)
{
    // Answers can be cached because the player's sample stays fixed once it is read.
    if (!_results.contains(name))
        _results[name] = GetPlayerSample() == ConvertSample(name, false);
    return _results[name];
}

bool ABTestingManager::IsPlayerSampleContains(const std::string& name)
{
    return GetPlayerSample().find("-" + name) != std::string::npos;
}

std::string ABTestingManager::GetSample() const
{
    return TrManager().dataManager->GetPlayerSample();
}

bool ABTestingManager::IsSample() const
{
    return TrManager().dataManager->HasPlayerSample();
}

void ABTestingManager::SetSample(std::optional<std::string> sample)
{
    if (sample)
        TrManager().dataManager->SetPlayerSample(std::move(*sample));
    else
        TrManager().dataManager->DeletePlayerSample();
}

std::string ABTestingManager::ConvertSample(std::string_view sample, bool allVersions) const
{
    return allVersions ? std::string(Trim(sample)) : fmt::format("{}-{}", Configuration().ABVersion, Trim(sample));
}

std::vector<std::string> ABTestingManager::GetABSamples() const
{
    if (Configuration().ABSamples.empty())
        return {};
    std::vector<std::string> choices{ConvertSample(ControlSample, false)};
    for (const std::string& name : Configuration().ABSamples)
        choices.push_back(ConvertSample(name, false));
    return choices;
}

float ABTestingManager::GetABPercent() const
{
    const std::size_t count = GetABSamples().size();
    return count == 0 ? 0 : 1 / static_cast<float>(count);
}

void ABTestingManager::GenerateSample(float draw)
{
    if (IsSample())
        return;
    const std::vector<std::string> choices = GetABSamples();
    const float share = GetABPercent();
    std::size_t index = 0;
    // Two configured names plus the control give three shares of a third. A draw of 0.5 passes
    // 0.333 but not 0.667, so it stops at index 1, the first configured name. Without choices the
    // loop is skipped and an empty sample is stored.
    while (index < choices.size() && draw >= static_cast<float>(index + 1) * share)
        ++index;
    SetSample(index < choices.size() ? choices[index] : "");
}

}
