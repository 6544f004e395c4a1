#pragma once

#include "Engine/Rendering/WireShapes.h"
#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"

#include <functional>
#include <string>

namespace Engine {
class Sprite;
}
namespace Game::Scripts::Effects {
class IHapticManager;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}
namespace Game::Scripts::Utils::PhysicsUtils {
class IPhysicsQuery;
}
namespace Game::Scripts::Gameplay::Units::Components {
class PlayerModel;
}
namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class WeaponStatusDisplay;
}
namespace Game::Scripts::Gameplay::Units::Components::Movements {
class UnitMovement;
}

namespace Game::Scripts::Gameplay::LevelGoals {

class FixAnObjectGoal;
class IBreakable;
class PlayerSparePartsDisplay;

/// The player's wrench. It mines what he stands still beside, and unloads the spare parts won into the car.
class PlayerItemBreaker final : public UnitComponent, public IWireShapes {
public:
    /// Scaled seconds that a spare part flies: half up, half down.
    static constexpr float ScrapFlyAnimationLength = 1;

    void Describe(Fields& fields) override;
    void InitializeComponent() override;
    void UpdateComponent(float deltaTime) override { _timer += deltaTime; }

    bool IsMining() const { return _isMining; }
    int MaxItems() const { return _maxItems; }
    /// The parts carried, those still flying to the player included.
    int ItemsCollectedState() const { return _itemsCollectedState; }
    /// The parts on the counter: only those that have landed.
    int ItemsCollectedDisplayed() const { return _itemsCollectedDisplayed; }

    /// The model's mining animation sets the pace of the hits.
    void SetUnitModel(PlayerModel& playerModel);
    void HandleAnimationEvent(const std::string& animationEventName);

    void UpdateBreaking();
    void UpdateSpendingParts();
    void UpdateWeaponStatusDisplay();

    /// Sends a spare part flying, and calls back when it lands.
    void PlayParticle(Vec3 start, SceneObject& end, std::function<void()> callback);

private:
    void DrawWireShapes(WireShapes& shapes) const override;

    void ConsiderCandidate(IBreakable& breakable);
    void HitCandidate();
    void UnloadPart();
    void RefreshCounter();
    Task<> FlyPart(Vec3 start, Ref<SceneObject> end, std::function<void()> callback);

    IPhysicsQuery* _physicsQuery = nullptr;
    Ref<FixAnObjectGoal> _fixAnObjectGoal;
    Ref<PlayerSparePartsDisplay> _playerSparePartsDisplay;
    Ref<WeaponStatusDisplay> _weaponStatusDisplay;
    ISoundPlayer* _soundPlayer = nullptr;
    IHapticManager* _hapticManager = nullptr;

    LayerMask _breakableMask;
    LayerMask _carMask;
    int _maxItems = 10;
    float _mineIntervals = 0.5f; ///< Only for the weapon panel's bar.
    float _mineRadius = 0;
    float _transferIntervals = 0.1f;
    Ref<SceneObject> _checkAnchor;
    const Sprite* _weaponIcon = nullptr;
    ParentedTemplatePool<SceneObject> _sparePartParticlesPool;
    Ref<UnitMovement> _movement;
    float _carCheckRadius = 2.5f;

    bool _isMining = false;
    int _itemsCollectedDisplayed = 0;
    int _itemsCollectedState = 0;
    Ref<IBreakable> _currentBreakableItem;
    float _distanceFromCheckAnchorToBreakable = 0;
    float _lastItemTransferTimestamp = -999;
    float _lastTimeMinedSomething = -999;
    float _timer = 0; ///< Game seconds; the two above are on this clock.
    bool _isTouchingBreakable = false;
    Ref<PlayerModel> _playerModel;
    bool _isSpendingParts = false;
};

}
