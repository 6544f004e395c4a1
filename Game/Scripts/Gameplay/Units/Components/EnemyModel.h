#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/ConfiguredEvent.h"
#include "Game/Scripts/Gameplay/Units/Components/DetachableBodyPart.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
}
namespace Game::Scripts::Effects {
class AnimationEvents;
}

namespace Game::Scripts::Gameplay::Units::Components {

/// The look of an enemy for one life. While the enemy lives, its animation is stepped by hand with game time; at
/// death the model leaves the pooled enemy, loses its colour, lies a while, sinks and destroys itself.
class EnemyModel : public UnitComponent {
public:
    void Describe(Fields& fields) override;

    /// The relay on the controller's object, which is added when there is none.
    AnimationEvents& GetAnimationEvents();
    void UpdateAnimationController(float deltaTime);
    void ToggleAnimationControllerAutomaticUpdate(bool enable);

    void SetDeath(bool isDead);
    void SetIsMoving(bool isMoving);
    /// Ground speed, which sets the pace of the walk within limits.
    void SetMovementSpeed(float speed);
    void SetAttack();
    void SetTrigger(std::string_view name);

    void SplashBlood(Vec3 direction);
    void PlayGruntFX();
    void PlayFlash();
    /// Does nothing on a model whose head does not come off.
    void DetachHead(Vec3 velocity);

private:
    Task<> Wither();
    Task<> SinkAway();

    Ref<Animator> _animationController;
    std::vector<Ref<MeshRenderer>> _renderers;
    Ref<ParticleSystem> _blood;
    Ref<ParticleSystem> _grunt;
    std::optional<DetachableBodyPart> _detachableHead;
    ConfiguredEvent _onDeath;
};

}
