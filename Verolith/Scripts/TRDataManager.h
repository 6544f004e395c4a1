#pragma once

#include "Verolith/Scripts/Abstracts/BaseManager.h"

#include <cstdint>
#include <span>
#include <string>

namespace Tavrenn::Verolith {

/// Names the layer's stored values, and sends each attribution milestone once when a counter reaches it.
class TRDataManager final : public BaseManager {
public:
    int GetPlayerLaunchCount() const;
    void SetPlayerLaunchCount(int count);
    void IncrementPlayerLaunchCount();

    int GetPlayerGameCount() const;
    void SetPlayerGameCount(int count);
    void IncrementPlayerGameCount();

    /// Random, and made once for an installation.
    std::string GetDeviceId();
    std::string GetAdvertisingId() const;
    void SetAdvertisingId(std::string id);

    std::string GetPlayerSample() const;
    void SetPlayerSample(std::string sample);
    bool HasPlayerSample() const;
    void DeletePlayerSample();

    std::string GetLanguage() const;
    void SetLanguage(std::string code);
    bool HasLanguage() const;

    int GetInterstitialsNb() const;
    void IncrementInterstitialsNb();
    int GetRewardedsNb() const;
    void IncrementRewardedsNb();
    void IncrementLevelPlayed(int level, bool levelComplete);

    bool IsMmpEventSent(const std::string& name) const;
    void SetMmpEventSent(const std::string& name, bool sent);

    bool GetDebugWindowOpened() const;
    void SetDebugWindowOpened(bool opened);

    /// Now, in Unix seconds.
    static std::int64_t GetTimestamp();
    /// Seconds since the first launch.
    std::int64_t GetDiffTimestamp() const;

private:
    void Awake() override;
    void CheckMmpEvent(int count, std::span<const int> table, std::string_view suffix);
};

}
