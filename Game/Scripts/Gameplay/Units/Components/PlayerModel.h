#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Gameplay/Units/Components/EEquipmentModel.h"
#include "Game/Scripts/Gameplay/Units/Components/EWeaponModel.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/EGrabItemType.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class ClipPlayer;
class MeshRenderer;
class ParticleSystem;
}
namespace Game::Scripts::Effects {
class AnimationEvents;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}

namespace Game::Scripts::Gameplay::Units::Components {

/// The object shown in the player's hands while he carries an item of a type.
struct CarryAnchorDescription {
    void Describe(Fields& fields);

    EGrabItemType Type = EGrabItemType::Engine;
    Ref<SceneObject> Anchor;
};

struct WeaponDescription {
    void Describe(Fields& fields);

    EWeaponModel Type = EWeaponModel::None;
    Ref<SceneObject> Weapon;
    Ref<ParticleSystem> Muzzle; ///< May be empty.
    float WeaponAnimationType = 0;
};

/// What is shown while a piece of equipment is off and on. Either may be empty.
struct EquipmentDescription {
    void Describe(Fields& fields);
    void Toggle(bool enable) const;

    EEquipmentModel EquipmentModelType = EEquipmentModel::Helmet;
    Ref<SceneObject> InactiveItem;
    Ref<SceneObject> ActiveItem;
};

/// The survivor as he is seen: his animation, which follows game time, and all that he holds and wears.
class PlayerModel final : public UnitComponent {
public:
    void Describe(Fields& fields) override;
    void UpdateComponent(float deltaTime) override;

    /// The spitter on his shoulder; its object is inactive until the ability is granted.
    ClipPlayer& SpitterAbility() const { return *_spitterAbility; }
    void SetSpitterAbility(ClipPlayer& spitter);
    Scripts::Effects::AnimationEvents& AnimationEvents() const { return *_animationEvents; }
    /// Throws when the model has no anchor for the type.
    SceneObject& GetCarryAnchor(EGrabItemType type) const;

    EWeaponModel Weapon() const { return _currentWeapon; }
    void EnableWeapon(EWeaponModel type);
    void ToggleEquipment(EEquipmentModel type, bool enable);
    /// The muzzle of the last weapon shown, else the model's own position.
    Vec3 GetShootPoint() const;

    void PlayMuzzle();
    void PlayFlash(Color color, float time);
    Task<> PlayLevelUpParticles();

    void SetMovement(bool isMoving) { _isMoving = isMoving; }
    void SetIsCarrying(bool isCarrying) { _isCarrying = isCarrying; }
    void SetIsMining(bool isMining) { _isMining = isMining; }
    /// Eases the strafe towards a direction: x to his right, y ahead.
    void SetMovementDirection(Vec2 direction);
    void SetBattleMode(bool isBattleMode);
    /// "Shoot", "Reload", and for cutscenes "WakeUp", "Scared", "DrawWeapon" and "Cheer".
    void SetTrigger(std::string_view key);

private:
    void Start() override;
    void OnAnimationEvent(const std::string& name);

    ISoundPlayer* _soundPlayer = nullptr;
    Ref<ClipPlayer> _spitterAbility;
    Ref<Animator> _animationController;
    Ref<Scripts::Effects::AnimationEvents> _animationEvents;
    std::vector<CarryAnchorDescription> _carryAnchors;
    std::vector<WeaponDescription> _weaponDescriptions;
    std::vector<EquipmentDescription> _equipmentDescriptions;
    std::vector<Ref<MeshRenderer>> _playerRenderers;
    Ref<ParticleSystem> _levelUpParticle;
    float _minimalStepSoundInterval = 0.25f;

    bool _isMoving = false;
    bool _isCarrying = false;
    bool _isMining = false;
    EWeaponModel _currentWeapon = EWeaponModel::None;
    Ref<ParticleSystem> _currentMuzzle;
    float _lastTimePlayedStepSound = 0;
    Vec2 _movementDirection;
    Vec2 _movementDirectionDampVelocity;
    TweenHandle _flash;
};

}
