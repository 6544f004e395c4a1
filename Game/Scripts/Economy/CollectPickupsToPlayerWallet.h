#pragma once

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

#include <array>

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}

namespace Game::Scripts::Economy {

class Wallet;

/// The player's coin magnet: on every tick of game time it pulls the nearest coins in and credits those that arrive.
class CollectPickupsToPlayerWallet final : public Component {
public:
    void Describe(Fields& fields) override;

    void CollectNearby(float deltaTime);

private:
    static constexpr std::size_t CoinsPerTick = 8;

    void Start() override;

    float _radius = 0; ///< Before the "MoneyRadius" buff.
    LayerMask _moneyMask;
    ETriggerMode _checkTriggers = ETriggerMode::Default;
    Ref<PlayerUnit> _playerUnit;
    IGameTimeProvider* _gameTimeProvider = nullptr;
    Wallet* _wallet = nullptr;
    std::array<Collider*, CoinsPerTick> _overlapCache{};
};

}
