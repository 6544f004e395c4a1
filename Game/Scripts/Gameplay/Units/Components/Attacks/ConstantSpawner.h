#pragma once

#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

#include <vector>

namespace Game::Scripts::Utils::PhysicsUtils {
class IPhysicsQuery;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

struct ConstantSpawnerEntryInfo {
    Engine::Template<> Template;
    float SpawnInterval = 0;
    float LastTimeSpawned = 0;
    bool TryPassPlayerAsDynamicAnchor = false;
    bool DoProximityCheck = false; ///< Holds the object back while a collider of the mask is near.
    float RandomOffsetLengthInMeters = 0;
    LayerMask ProximityCheckLayerMask;
};

/// Creates attack objects round its unit at intervals. It advances only through HandleSpawning.
class ConstantSpawner final : public UnitComponent, public ICustomDamageDealerReceiver {
public:
    void Describe(Fields& fields) override;
    void InitializeComponent() override { _itemsToSpawn.clear(); }

    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }
    /// The first object comes a tenth of the interval later.
    void AddSpawnable(Template<> objectTemplate, float spawnInterval, float randomOffsetLengthInMeters,
        bool tryPassPlayerAsDynamicAnchor, bool doProximityCheck, LayerMask proximityCheckLayerMask);
    /// Removes the template's first entry, and throws when it has none.
    void RemoveSpawnable(Template<> objectTemplate);
    void HandleSpawning(float deltaTime);

private:
    bool IsDue(const ConstantSpawnerEntryInfo& entry) const;
    void Spawn(const ConstantSpawnerEntryInfo& entry);

    IPhysicsQuery* _physicsQuery = nullptr;
    std::vector<ConstantSpawnerEntryInfo> _itemsToSpawn;
    float _currentTime = 0;
    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
};

}
