/*
 * Turns what happens to an enemy into animator parameters, particles and flashes. During life the
 * animator is expected to be disabled and is stepped through UpdateAnimationController. SetDeath
 * switches it to updating by itself, cuts the model loose and starts two independent tasks: Wither
 * recolours the renderers, and SinkAway lowers the object and destroys it. Nothing may use the
 * model once SinkAway has finished.
 */
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Effects/AnimationEvents.h"
#include "Game/Scripts/Effects/MeshFlash.h"

namespace Game::Scripts::Gameplay::Units::Components {

namespace {
constexpr float SlowestWalk = 0.5f;
constexpr float FastestWalk = 1.8f;
// Counted in seconds from death. With the sinking, the body is gone after 7 + 2 = 9.
constexpr float LyingTime = 7;
constexpr float SinkTime = 2;
constexpr float SinkDepth = 2;
constexpr float HeadFlightTime = 2;

/// A body fades to a dim, flat slate, so that only the living stand out. It waits for the last hit's flash to end.
constexpr float WitherDelay = 0.4f;
// Withering is over 0.4 + 0.5 = 0.9 seconds after death, long before the body starts to sink.
constexpr float WitherTime = 0.5f;
constexpr Color WitheredTint{0.3f, 0.29f, 0.36f, 1};
constexpr Color WitheredEmission{0.55f, 0.55f, 0.6f, 1};
}

void EnemyModel::Describe(Fields& fields)
{
    UnitComponent::Describe(fields);
    fields.Required("animationController", _animationController);
    fields.Data("renderers", _renderers);
    fields.Required("blood", _blood);
    fields.Data("grunt", _grunt);
    fields.Data("detachableHead", _detachableHead);
    fields.Data("onDeath", _onDeath);
}

AnimationEvents& EnemyModel::GetAnimationEvents()
{
    AnimationEvents* events = _animationController->GetComponent<AnimationEvents>();
    return events ? *events : _animationController->Object().AddComponent<AnimationEvents>();
}

void EnemyModel::UpdateAnimationController(float deltaTime)
{
    // An enabled animator advances by itself, so a manual step on top would run the animation too
    // fast. The call is then only logged.
    if (_animationController->IsEnabled())
        Log::Warning("Should not be updating active animator manually");
    else
        _animationController->Step(deltaTime);
}

void EnemyModel::ToggleAnimationControllerAutomaticUpdate(bool enable)
{
    _animationController->SetEnabled(enable);
}

void EnemyModel::SetDeath(bool isDead)
{
    _animationController->SetBool("IsDead", isDead);
    // The death animation needs no manual steps from here on.
    ToggleAnimationControllerAutomaticUpdate(true);
    Object().SetParent(nullptr);
    Wither().Detach();
    SinkAway().Detach();
    _onDeath.Invoke();
}

Task<> EnemyModel::Wither()
{
    co_await Delay(WitherDelay);
    for (MeshRenderer* renderer : Object().GetComponentsInChildren<MeshRenderer>()) {
        // Each renderer fades from the tint it has at this moment. The lambda holds its own
        // copies, because it goes on running after the loop has ended.
        const Color tint = renderer->Tint();
        Tween(0.0f, 1.0f, WitherTime).Play(*renderer, [renderer, tint](float share) {
            renderer->SetColor("_Tint", Lerp(tint, WitheredTint, share));
            renderer->SetColor("_Emission", Lerp(Colors::Black, WitheredEmission, share));
        });
    }
}

Task<> EnemyModel::SinkAway()
{
    co_await Delay(LyingTime);
    // The start and the end are read after the wait, so the body sinks from wherever it lies by
    // then. The easing begins slowly: after one of the two seconds it has sunk by only a quarter
    // of the depth, 0.5.
    co_await Tween(Position(), Position() - Axis::Up * SinkDepth, SinkTime)
        .Ease(EEase::InQuad)
        .Play(*this, [this](Vec3 position) { Object().SetPosition(position); });
    Object().Destroy();
}

void EnemyModel::SetIsMoving(bool isMoving)
{
    _animationController->SetBool("IsMoving", isMoving);
}

void EnemyModel::SetMovementSpeed(float speed)
{
    // A speed of 0.2 plays as 0.5 and a speed of 3 as 1.8, so the walk neither freezes nor races.
    _animationController->SetFloat("MovementSpeed", std::clamp(speed, SlowestWalk, FastestWalk));
}

void EnemyModel::SetAttack()
{
    SetTrigger("Attack");
}

void EnemyModel::SetTrigger(std::string_view name)
{
    // Ability configs may leave a trigger empty, which means that no animation is started.
    if (!name.empty())
        _animationController->SetTrigger(name);
}

void EnemyModel::SplashBlood(Vec3 direction)
{
    // The rotation comes first, so that the particles leave in the direction of the hit.
    _blood->Object().SetRotation(LookRotation(direction));
    _blood->Play();
}

void EnemyModel::PlayGruntFX()
{
    if (_grunt)
        _grunt->Play();
}

void EnemyModel::PlayFlash()
{
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        // A missing renderer is logged and skipped, and the rest still flash.
        if (renderer)
            MeshFlash::Flash(*renderer);
        else
            Log::Error("Renderer is null on enemy mode of {}", Object().Name());
    }
}

void EnemyModel::DetachHead(Vec3 velocity)
{
    if (!_detachableHead)
        return;
    SceneObject& head = _detachableHead->Detach(velocity);
    // As a child of the model the head is found by Wither if it is off by then, and it sinks and
    // is destroyed together with the body.
    head.SetParent(&Object());
    for (MeshRenderer* renderer : head.GetComponentsInChildren<MeshRenderer>())
        MeshFlash::Flash(*renderer);
    PhysicsBody& body = *head.GetComponent<PhysicsBody>();
    // Once kinematic, the head is no longer moved by physics and keeps its place relative to the
    // model.
    CallAfter(body, HeadFlightTime, [&body] { body.SetKinematic(true); });
}

}
