/*
 * Keeps the player's counters, identifiers, choices and flags in ADataManager under fixed string
 * keys, so this class holds no copy of them. Ad and level counts pass through CheckMmpEvent, which
 * compares them with a milestone table and sends an event through the root's mmpManager. A stored
 * flag for each event name stops it from being sent twice, even across launches. Awake has to run
 * before the root's dataManager is used, and mmpManager must be set before a milestone is reached.
 */
#include "Verolith/Scripts/TRDataManager.h"

#include "Verolith/Scripts/Abstracts/ADataManager.h"
#include "Verolith/Scripts/I18n/LanguageCodes.h"
#include "Verolith/Scripts/Mmp/MmpManager.h"
#include "Verolith/Scripts/TRManager.h"
#include "Verolith/Scripts/Utils/Entropy.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>

namespace Tavrenn::Verolith {

namespace {

// These strings are the addresses of values already stored on players' devices. Changing one makes
// the old value unreachable, so a counter would start again and a flag would read as unset.
constexpr auto LaunchCountKey = "TR_PLAYER_LAUNCH_COUNT";
constexpr auto GameCountKey = "TR_PLAYER_GAME_COUNT";
constexpr auto DeviceIdKey = "DEVICE_ID";
constexpr auto AdvertisingIdKey = "ADVERTISING_ID";
constexpr auto SampleKey = "TR_PLAYER_SAMPLE";
constexpr auto LanguageKey = "LANGUAGE";
constexpr auto InterstitialsKey = "INTERSTITIALS_NB";
constexpr auto RewardedsKey = "REWARDEDS_NB";
constexpr auto TimestampKey = "TIMESTAMP";
constexpr auto DebugOpenedKey = "DEBUG_OPENED";
constexpr auto MmpEventPrefix = "MMP_EVENT_";

// Matched by equality, so a count between two entries sends nothing.
constexpr std::array InterstitialMilestones{10, 15, 20};
constexpr std::array RewardedMilestones{2, 5, 7};
constexpr std::array LevelMilestones{3, 5, 7, 10, 15, 20, 25, 30, 40, 50, 100, 150, 200, 250, 300, 400, 500};

int Increment(std::string_view key)
{
    // The cap comes before the addition, so a full counter stays at its maximum instead of
    // overflowing: 2147483647 is lowered to 2147483646, then raised to 2147483647 again.
    const int count = std::min(ADataManager::GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    ADataManager::SetInt(key, count);
    return count;
}

}

void TRDataManager::Awake()
{
    BaseManager::Awake();
    TrManager().dataManager = this;
    // Zero stands for no timestamp yet. Later launches find a value and leave it alone, which
    // keeps GetDiffTimestamp measuring from the same moment.
    if (ADataManager::GetInt(TimestampKey) == 0)
        ADataManager::SetInt(TimestampKey, static_cast<int>(GetTimestamp()));
}

int TRDataManager::GetPlayerLaunchCount() const
{
    return ADataManager::GetInt(LaunchCountKey);
}

void TRDataManager::SetPlayerLaunchCount(int count)
{
    ADataManager::SetInt(LaunchCountKey, count);
}

void TRDataManager::IncrementPlayerLaunchCount()
{
    Increment(LaunchCountKey);
}

int TRDataManager::GetPlayerGameCount() const
{
    return ADataManager::GetInt(GameCountKey);
}

void TRDataManager::SetPlayerGameCount(int count)
{
    ADataManager::SetInt(GameCountKey, count);
}

void TRDataManager::IncrementPlayerGameCount()
{
    Increment(GameCountKey);
}

// The identifier is made on the first request rather than in Awake, which is why this getter is
// not const. Later calls find the stored one and return it.
std::string TRDataManager::GetDeviceId()
{
    if (ADataManager::GetString(DeviceIdKey).empty())
        ADataManager::SetString(DeviceIdKey, NewGuid());
    return ADataManager::GetString(DeviceIdKey);
}

std::string TRDataManager::GetAdvertisingId() const
{
    return ADataManager::GetString(AdvertisingIdKey);
}

void TRDataManager::SetAdvertisingId(std::string id)
{
    ADataManager::SetString(AdvertisingIdKey, std::move(id));
}

std::string TRDataManager::GetPlayerSample() const
{
    return ADataManager::GetString(SampleKey);
}

void TRDataManager::SetPlayerSample(std::string sample)
{
    ADataManager::SetString(SampleKey, std::move(sample));
}

bool TRDataManager::HasPlayerSample() const
{
    return ADataManager::HasString(SampleKey);
}

void TRDataManager::DeletePlayerSample()
{
    ADataManager::DeleteKey(SampleKey);
}

std::string TRDataManager::GetLanguage() const
{
    // An unset language reads as DefaultLanguage, so only HasLanguage tells a stored choice from
    // the fallback.
    return ADataManager::GetString(LanguageKey, DefaultLanguage);
}

void TRDataManager::SetLanguage(std::string code)
{
    ADataManager::SetString(LanguageKey, std::move(code));
}

bool TRDataManager::HasLanguage() const
{
    return ADataManager::HasString(LanguageKey);
}

int TRDataManager::GetInterstitialsNb() const
{
    return ADataManager::GetInt(InterstitialsKey);
}

void TRDataManager::IncrementInterstitialsNb()
{
    // Increment returns the count it has just stored, so a stored 9 becomes 10 and matches the
    // first milestone on this call.
    CheckMmpEvent(Increment(InterstitialsKey), InterstitialMilestones, "_interstitials_watched");
}

int TRDataManager::GetRewardedsNb() const
{
    return ADataManager::GetInt(RewardedsKey);
}

void TRDataManager::IncrementRewardedsNb()
{
    CheckMmpEvent(Increment(RewardedsKey), RewardedMilestones, "_rewardeds_watched");
}

void TRDataManager::IncrementLevelPlayed(int level, bool levelComplete)
{
    // A failed level reaches no milestone. The level number itself is checked, not a tally of
    // levels played.
    if (levelComplete)
        CheckMmpEvent(level, LevelMilestones, "_level_reached");
}

// The count and suffix form both the event name and its flag: 5 gives "5_level_reached" or
// "5_rewardeds_watched", so equal numbers from different tables don't block each other.
void TRDataManager::CheckMmpEvent(int count, std::span<const int> table, std::string_view suffix)
{
    const std::string name = fmt::format("{}{}", count, suffix);
    if (std::ranges::find(table, count) == table.end() || IsMmpEventSent(name))
        return;
    // The flag is written after the send, so an exception thrown by the send leaves the milestone
    // unmarked.
    TrManager().mmpManager->SendEvent(name);
    SetMmpEventSent(name, true);
}

bool TRDataManager::IsMmpEventSent(const std::string& name) const
{
    return ADataManager::GetBool(MmpEventPrefix + name);
}

void TRDataManager::SetMmpEventSent(const std::string& name, bool sent)
{
    ADataManager::SetBool(MmpEventPrefix + name, sent);
}

bool TRDataManager::GetDebugWindowOpened() const
{
    return ADataManager::GetBool(DebugOpenedKey);
}

void TRDataManager::SetDebugWindowOpened(bool opened)
{
    ADataManager::SetBool(DebugOpenedKey, opened);
}

std::int64_t TRDataManager::GetTimestamp()
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t TRDataManager::GetDiffTimestamp() const
{
    // Follows the system clock, so the result turns negative if the clock is set back past the
    // stored time.
    return GetTimestamp() - ADataManager::GetInt(TimestampKey);
}

}
