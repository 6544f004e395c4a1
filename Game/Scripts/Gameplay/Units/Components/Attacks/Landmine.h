#pragma once

#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"

#include <vector>

namespace Engine {
class PhysicsBody;
}
namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// A mine that is tossed aside and leaves an explosion shortly after an enemy has touched it. Only the newest
/// MaxLandmines stay; older ones sink away.
class Landmine final : public Component, public ICustomDamageDealerReceiver, public IContactListener {
public:
    static constexpr std::size_t MaxLandmines = 10;

    void Describe(Fields& fields) override;

    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }
    void BeginExploding() { _isExploding = true; }

    void OnTriggerEnter(Collider& other) override;

private:
    void Start() override;

    void Toss();
    void BeginRemoving();
    void Tick(float deltaTime);
    void Sink(float deltaTime);
    void Explode();

    static inline std::vector<Ref<Landmine>> _landmines; ///< Oldest first, without those that are sinking.

    IGameTimeProvider* _gameTimeProvider = nullptr;
    LayerMask _enemyMask;
    Ref<PhysicsBody> _physicsBody;
    float _spawnForce = 10;
    Template<> _spawnOnTrigger;
    float _automaticExplosionTimer = 99999;

    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
    float _timer = 0;
    bool _isExploding = false;
    float _explodingTimer = 0;
    bool _isRemoving = false;
};

}
