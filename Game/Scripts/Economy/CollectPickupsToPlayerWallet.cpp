/*
 * On each tick of game time, looks for colliders around the player, moves the coins among them
 * closer and pays those that arrive into the wallet. The coin itself works out its step and its
 * arrival; this component supplies the target, the time and the range multiplier.
 */
#include "Game/Scripts/Economy/CollectPickupsToPlayerWallet.h"

#include "Engine/Physics/Collider.h"
#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Economy {

void CollectPickupsToPlayerWallet::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Inject(_wallet);
    fields.Required("radius", _radius);
    fields.Required("moneyMask", _moneyMask);
    fields.Data("checkTriggers", _checkTriggers);
    // Not injected: the player is still being made when this component is filled.
    fields.Required("playerUnit", _playerUnit);
}

void CollectPickupsToPlayerWallet::Start()
{
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &CollectPickupsToPlayerWallet::CollectNearby);
}

void CollectPickupsToPlayerWallet::CollectNearby(float deltaTime)
{
    // One multiplier widens both the search and the coin's own pull. With a radius of 4 and a
    // multiplier of 1.5 the sphere reaches 6.
    const float multiplier = _playerUnit->SimpleBuffs().GetMultiplierFromPercentageValue("MoneyRadius");
    const std::size_t count = Service<PhysicsWorld>().OverlapSphere(
        Position(), _radius * multiplier, _moneyMask, _overlapCache, _checkTriggers);

    // Only the first `count` entries were written by this query. Those after them are left over
    // from earlier ticks and may point to colliders that no longer exist.
    for (const Collider* collider : std::span(_overlapCache).first(count)) {
        CurrencyPickup* coin = collider->GetComponent<CurrencyPickup>();
        if (!coin)
            continue;
        bool canBeConsumed = false;
        coin->MagnetToEntity(Object(), deltaTime, canBeConsumed, multiplier);
        // PickUp destroys the coin, so nothing may use it after this call.
        if (canBeConsumed)
            coin->PickUp([this](ECurrency currency, int amount) { _wallet->AddCurrency(currency, amount); });
    }
}

}
