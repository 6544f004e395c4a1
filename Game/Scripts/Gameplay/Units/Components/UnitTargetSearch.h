#pragma once

#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

namespace Game::Scripts::Utils::PhysicsUtils {
class IPhysicsQuery;
}
namespace Game::Scripts::Gameplay::Units {
class Unit;
}

namespace Game::Scripts::Gameplay::Units::Components {

/// Looks round for a unit at intervals, and rests while it holds one.
/// Data: `searchRadius`, `searchIntervals`, `layerMask`.
class UnitTargetSearch final : public UnitComponent {
public:
    void Describe(Fields& fields) override;
    void InitializeComponent() override { ConsumeTarget(); }
    void UpdateComponent(float deltaTime) override;

    /// Null when nothing was found since the last consumption.
    Unit* GetTarget() const { return _cachedTarget.Get(); }
    void ConsumeTarget() { _cachedTarget = nullptr; }
    void OverrideRadius(float searchRadius) { _searchRadius = searchRadius; }

private:
    IPhysicsQuery* _physicsQuery = nullptr;
    float _searchRadius = 0;
    float _searchIntervals = 0;
    LayerMask _layerMask;
    float _lastUpdateTime = 0;
    float _timer = 0;
    Ref<Unit> _cachedTarget;
};

}
