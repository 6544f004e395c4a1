#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Economy/ECurrency.h"

#include <functional>

namespace Game::Scripts::Sounds {
class ISoundPlayer;
}

namespace Game::Scripts::Economy {

/// A coin in the world. It hops away from where it was made, and can then be pulled in and picked up.
class CurrencyPickup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// True once the hop has ended.
    bool CanBePickedUp() const { return _canBePickedUp; }

    /// Moves the coin one step towards the target and tells whether it has arrived.
    void MagnetToEntity(const SceneObject& target, float deltaTime, bool& canBeConsumed, float distanceMultiplier);
    /// Hands the coin's worth to `onPickUp` and destroys the coin.
    void PickUp(const std::function<void(ECurrency, int)>& onPickUp);

    static void DestroyAll();
    void DestroySelf();

private:
    void Start() override;

    Vec3 ChooseScatterOffset() const;
    void Scatter(Vec3 offset, float duration);

    static inline Event<> _currencyCleanupRequested;

    ISoundPlayer* _soundPlayer = nullptr;
    int _currencyAmount = 1;
    ECurrency _currency = ECurrency::Coin;
    LayerMask _avoidMask; ///< What the hop stays on this side of.
    Template<> _pickUpEffect;
    bool _canBePickedUp = false;
    float _magnetSquaredDistance = 9;
    float _magnetMaxSpeed = 15;
    bool _snapped = false;
    float _snapBeginDistance = 0;
};

}
