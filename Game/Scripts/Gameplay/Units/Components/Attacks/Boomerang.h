#pragma once

#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IDynamicPivotAccepter.h"

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// A blade that spirals out from a pivot and back in, and hurts the enemies that it meets.
class Boomerang final : public Component,
                        public IDynamicPivotAccepter,
                        public ICustomDamageDealerReceiver,
                        public IContactListener {
public:
    void Describe(Fields& fields) override;

    /// Without one, or once it is gone, the blade circles the place where it started.
    void SetDynamicPivot(SceneObject& dynamicPivot) override { _dynamicPivot = dynamicPivot; }
    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }

    void OnTriggerEnter(Collider& other) override;

private:
    void Start() override;

    void Tick(float deltaTime);

    IGameTimeProvider* _gameTimeProvider = nullptr;
    float _rotateAroundCharacterFrequency = 0; ///< Radians a second.
    float _spinFrequency = 0;                  ///< Degrees a second.
    float _maxDistance = 0;
    float _lifetime = 0;
    float _damage = 0;

    float _timeSinceSpawn = 0;
    Ref<SceneObject> _dynamicPivot;
    Vec3 _spawnPosition;
    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
};

}
