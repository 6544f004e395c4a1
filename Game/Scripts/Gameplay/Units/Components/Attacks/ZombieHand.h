#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Rendering/WireShapes.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/LevelGoals/IBreakable.h"

#include <string>

namespace Engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
}
namespace Game::Scripts::Effects {
class AnimationEvents;
}
namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}
namespace Game::Scripts::Utils::UserInterface {
class UIBar;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// A hand in the ground that turns to a player who comes near and slaps whoever stands before it, zombies included.
/// It can be mined away, and yields nothing.
class ZombieHand final : public Component, public IBreakable, public IWireShapes {
public:
    void Describe(Fields& fields) override;

    SceneObject& Transform() const override { return Object(); }
    void ReceiveDamage(bool& givePartsOnHit) override;
    bool CanGivePartsOnHit() const override { return false; }

private:
    void Start() override;
    void DrawWireShapes(WireShapes& shapes) const override;

    void Tick(float deltaTime);
    Task<> Strike();
    void LandStrike();
    Vec3 StrikeCenter() const;
    void Die();

    ISoundPlayer* _soundPlayer = nullptr;
    Ref<PlayerUnit> _playerUnit;
    IGameTimeProvider* _gameTimeProvider = nullptr;
    int _hitsToDestroy = 1;
    float _recoveryTime = 0; ///< How long it stays down after a strike.
    Ref<Animator> _animationController;
    Ref<MeshRenderer> _meshRenderer;
    Ref<AnimationEvents> _events;
    float _damage = 0;
    std::string _soundOnHitSelf;
    std::string _soundOnAttackHit;
    float _playerScanRadius = 0;
    float _damageForwardOffset = 0;
    float _damageRadius = 0;
    Ref<ParticleSystem> _hitParticles;
    Ref<SceneObject> _rotationTarget;
    Ref<UIBar> _healthBar;
    Ref<SceneObject> _warning; ///< Marks the spot while the hand winds up.

    LayerMask _playerMask;
    int _health = 0; ///< Hits left.
    bool _canAttack = true;
    bool _hasStrikeLanded = false;
};

}
