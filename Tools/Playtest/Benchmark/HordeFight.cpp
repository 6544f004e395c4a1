/*
 * Keeps a fight at a steady load, so that frames can be compared with one another. The constructor
 * arms the player and spawns the enemies, but leaves the coin slots empty for the first upkeep to
 * fill. The upkeep then runs before each frame: it refills empty slots, spends what was collected
 * and steers the player. References to the scene's services and player are kept, so the fight must
 * not outlive that scene.
 */
#include "Tools/Playtest/Benchmark/HordeFight.h"

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemySpawner.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"

namespace Playtest {

namespace {

constexpr const char* Rifle = "Configs/Weapons/Ak";
constexpr const char* Coin = "Templates/Pickups/Coin";
constexpr std::array Walkers{"Configs/Enemies/WalkerA", "Configs/Enemies/WalkerB", "Configs/Enemies/WalkerC"};
constexpr std::array PlayerAbilities{"Configs/Abilities/Chainsaw", "Configs/Abilities/DroneBuddy",
    "Configs/Abilities/Firebelt", "Configs/Abilities/Grenade"};
constexpr int Clearing = 0;
constexpr float CircleRadius = 6;
constexpr float LookAhead = 30; ///< Degrees along the circle.

}

HordeFight::HordeFight(int enemies, int coins)
    : _services(Service<Scene>().Services())
    , _player(_services.Resolve<PlayerUnit>())
    , _coins(coins)
{
    Arm();
    for (int i = 0; i < enemies; ++i)
        _enemies.emplace_back(SpawnEnemy(i));
}

void HordeFight::Arm()
{
    AssetLibrary& assets = Service<AssetLibrary>();
    _player.Health().ToggleInvincibility(true);
    _player.Attack().EquipWeapon(assets.Load<WeaponConfig>(Rifle));
    for (const char* ability : PlayerAbilities)
        _services.Resolve<PlayerAbilityUser>().ActivateAbility(assets.Load<AbilityConfig>(ability));
    // This flag is static, so it belongs to no single player and nothing here resets it.
    PlayerAbilityUser::IsActiveCombat = true;
}

void HordeFight::Sustain()
{
    // A fallen enemy is counted when its slot is refilled, so one that falls during a frame shows
    // up at the next call. The slot passes its own index again, which keeps the mix of walkers
    // constant: slot 4 always gets the second kind, as 4 % 3 is 1.
    for (std::size_t i = 0; i < _enemies.size(); ++i) {
        if (!_enemies[i]) {
            ++_kills;
            _enemies[i] = EnemyLife(SpawnEnemy(i));
        }
    }
    for (Ref<CurrencyPickup>& coin : _coins) {
        if (!coin) {
            const Vec3 place = _services.Resolve<EnemySpawner>().GetRandomPointInZone(Clearing);
            coin = Template<CurrencyPickup>::Load(Coin).Instantiate(place);
        }
    }

    // A level-up would stop the fight.
    Wallet& wallet = _services.Resolve<Wallet>();
    if (const int coins = wallet.GetCurrency(ECurrency::Coin); coins > 0)
        wallet.TrySpendCurrency(ECurrency::Coin, coins);
    Circle();
}

// Aims at the point 30 degrees further round a circle of radius 6 about the world's origin, then
// takes the available heading closest to that way. From a spot on the circle the way is 3 units
// sideways and 0.8 inwards. The target always lies on the circle, so a player who has strayed is
// led back to it.
void HordeFight::Circle()
{
    const Vec3 place = Flatten(_player.Position());
    const Vec3 way = Yaw(LookAhead) * Normalized(place) * CircleRadius - place;
    _hands.Steer(std::ranges::max(_hands.Headings(), {}, [&](Vec3 heading) { return glm::dot(heading, way); }));
}

EnemyUnit& HordeFight::SpawnEnemy(std::size_t index)
{
    const auto& config = Service<AssetLibrary>().Load<EnemyUnitConfig>(Walkers[index % Walkers.size()]);
    const Vec3 place = _services.Resolve<EnemySpawner>().GetRandomPointInZone(Clearing);
    EnemyUnit& enemy = _services.Resolve<EnemyFactory>().Create(config, place, true);
    enemy.SetTargets({_player});
    return enemy;
}

}
