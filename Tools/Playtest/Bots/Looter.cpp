#include "Tools/Playtest/Bots/Looter.h"

#include "Engine/Core/Service.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferPickup.h"

namespace Playtest {

namespace {

constexpr float ChestPull = 2.5f;
constexpr float ChestSightDistance = 30;
constexpr float ChestTouchDistance = 0.7f;
constexpr float ChestRunUp = 2.6f;  ///< Only a fresh contact opens a chest, so he keeps this far off a locked one.
constexpr float ChestPatience = 40; ///< Seconds.

constexpr float CoinPull = 1.6f;
constexpr float CoinSightDistance = 14;
constexpr std::size_t CoinsInMind = 48;
constexpr float CoinReach = 1.5f;   ///< The magnet takes a coin that he can get this near to.
constexpr float PatchRadius = 2.5f; ///< Coins, and foes, this near to a coin count with it.
constexpr float FoeDeterrence = 6;  ///< A foe in a patch weighs as much as this much more way.
constexpr float SetOffDistance = 3; ///< Added to each way, so that one near coin does not beat a heap.
constexpr float Loyalty = 1.5f;     ///< To the coin that he is heading for.
constexpr float CoinPatience = 8;   ///< Seconds.

}

Looter::Looter(const GameView& game, Wayfinder& way)
    : _game(game)
    , _way(way)
{
}

std::optional<Wish> Looter::OpenChest(float delta)
{
    const AbilityOfferPickup* chest = ChooseChest();
    _chest.Follow(chest, delta);
    if (!chest)
        return std::nullopt;
    if (_chest.seconds > ChestPatience)
        Abandon(*chest);

    const float distance = _way.DistanceTo(chest->Position());
    _isBackingOff = distance < ChestRunUp && (_isBackingOff || chest->IsLocked() || distance < ChestTouchDistance);
    if (_isBackingOff) {
        const Vec3 away = Normalized(_way.Position() - Flatten(chest->Position()));
        return Wish{away == Vec3(0) ? Axis::Right : away, ChestPull};
    }
    if (chest->IsLocked())
        return std::nullopt;
    return Wish{_way.Towards(chest->Position()), ChestPull};
}

std::optional<Wish> Looter::CollectCoins(const Surroundings& seen, float delta)
{
    const Component* coin = ChooseCoin(seen);
    _coin.Follow(coin, delta);
    if (!coin)
        return std::nullopt;
    if (_coin.seconds > CoinPatience || !_way.CanReach(coin->Position(), CoinReach)) {
        Abandon(*coin);
        return std::nullopt;
    }
    return Wish{_way.Towards(coin->Position()), CoinPull};
}

void Looter::Pursuit::Follow(const Component* newPrize, float delta)
{
    seconds = newPrize == prize.Get() ? seconds + delta : 0;
    prize = newPrize;
}

const AbilityOfferPickup* Looter::ChooseChest()
{
    const AbilityOfferPickup* nearest = nullptr;
    float least = ChestSightDistance;
    for (const Ref<AbilityOfferPickup>& chest : _game.chests.ActiveOffers()) {
        if (!chest || !chest->IsEnabled() || IsAbandoned(*chest))
            continue;
        // He keeps to the one that he set off for, even where the way there leads away from it.
        const float distance = chest.Get() == _chest.prize.Get() ? 0 : _way.DistanceTo(chest->Position());
        if (distance < least && _way.CanReach(chest->Position(), ChestTouchDistance)) {
            nearest = chest.Get();
            least = distance;
        }
    }
    return nearest;
}

const Component* Looter::ChooseCoin(const Surroundings& seen)
{
    std::array<Collider*, CoinsInMind> found{};
    const std::span coins(found.data(),
        Service<PhysicsWorld>().OverlapSphere(seen.position, CoinSightDistance, LayerMask::Of({"Money"}), found));

    const Component* best = nullptr;
    float bestWorth = 0;
    for (const Component* coin : coins) {
        const Vec3 place = Flatten(coin->Position());
        if (IsAbandoned(*coin)
            || std::ranges::any_of(seen.hazards, [&](const Hazard& hazard) { return hazard.DistanceTo(place, 0) < 0; }))
            continue;

        const auto isInPatch = [&](Vec3 point) { return Distance(point, place) < PatchRadius; };
        const float heap = std::ranges::count_if(coins, isInPatch, &Component::Position);
        const float guards = std::ranges::count_if(seen.foes, isInPatch, &Foe::position);
        const float way = SetOffDistance + Distance(seen.position, place) + FoeDeterrence * guards;
        if (const float worth = std::sqrt(heap) / way * (coin == _coin.prize.Get() ? Loyalty : 1); worth > bestWorth) {
            bestWorth = worth;
            best = coin;
        }
    }
    return best;
}

void Looter::Abandon(const Component& prize)
{
    std::erase_if(_abandoned, [](const Ref<const Component>& earlier) { return !earlier; });
    _abandoned.emplace_back(prize);
}

bool Looter::IsAbandoned(const Component& prize) const
{
    return std::ranges::count(_abandoned, Ref(prize)) > 0;
}

}
