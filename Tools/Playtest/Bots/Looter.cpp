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
constexpr float ChestRunUp = 2.6f; ///< Only a fresh contact opens a chest, so he keeps this far off a locked one.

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

std::optional<Wish> Looter::OpenChest()
{
    const AbilityOfferPickup* nearest = nullptr;
    float distance = ChestSightDistance;
    for (const Ref<AbilityOfferPickup>& chest : _game.chests.ActiveOffers()) {
        if (chest && chest->IsEnabled() && _way.DistanceTo(chest->Position()) < distance
            && _way.CanReach(chest->Position(), ChestTouchDistance)) {
            nearest = chest.Get();
            distance = _way.DistanceTo(chest->Position());
        }
    }
    if (!nearest)
        return std::nullopt;

    _isBackingOff = distance < ChestRunUp && (_isBackingOff || nearest->IsLocked() || distance < ChestTouchDistance);
    if (_isBackingOff)
        return Wish{Normalized(_way.Position() - Flatten(nearest->Position()) + Axis::Right * 0.01f), ChestPull};
    if (nearest->IsLocked())
        return std::nullopt;
    return Wish{_way.Towards(nearest->Position()), ChestPull};
}

std::optional<Wish> Looter::CollectCoins(const Surroundings& seen, float delta)
{
    const Component* coin = ChooseCoin(seen);
    _timeOnCoin = coin == _coin.Get() ? _timeOnCoin + delta : 0;
    _coin = coin;
    if (!coin)
        return std::nullopt;

    if (_timeOnCoin > CoinPatience || !_way.CanReach(coin->Position(), CoinReach)) {
        std::erase_if(_abandonedCoins, [](const Ref<const Component>& abandoned) { return !abandoned; });
        _abandonedCoins.push_back(_coin);
        return std::nullopt;
    }
    return Wish{_way.Towards(coin->Position()), CoinPull};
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
        if (std::ranges::count(_abandonedCoins, Ref(coin)) > 0
            || std::ranges::any_of(seen.hazards, [&](const Hazard& hazard) { return hazard.DistanceTo(place, 0) < 0; }))
            continue;

        const auto isInPatch = [&](Vec3 point) { return Distance(point, place) < PatchRadius; };
        const float heap = std::ranges::count_if(coins, isInPatch, &Component::Position);
        const float guards = std::ranges::count_if(seen.foes, isInPatch, &Foe::position);
        const float way = SetOffDistance + Distance(seen.position, place) + FoeDeterrence * guards;
        if (const float worth = std::sqrt(heap) / way * (coin == _coin.Get() ? Loyalty : 1); worth > bestWorth) {
            bestWorth = worth;
            best = coin;
        }
    }
    return best;
}

}
