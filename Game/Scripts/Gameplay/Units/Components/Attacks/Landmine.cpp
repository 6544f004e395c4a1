/*
 * Tosses a mine aside, adds it to a list shared by all mines, and ends it by explosion or by
 * sinking. An enemy's touch or the mine's own timer only lights a fuse; Tick burns it down and
 * then leaves the explosion. When a new mine takes the list past its limit, Start sends the oldest
 * one down.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/Landmine.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

namespace {

constexpr float FuseTime = 0.2f;
constexpr float SinkSpeed = 0.2f;
constexpr float SunkHeight = -1;

}

void Landmine::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Required("enemyMask", _enemyMask);
    fields.Required("physicsBody", _physicsBody);
    fields.Data("spawnForce", _spawnForce);
    fields.Required("spawnOnTrigger", _spawnOnTrigger);
    fields.Data("automaticExplosionTimer", _automaticExplosionTimer);
}

void Landmine::Start()
{
    Toss();
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &Landmine::Tick);

    _landmines.emplace_back(this);
    // Mines that are gone leave dead references, which must not take up places. With ten live
    // mines listed, an eleventh makes the front one sink.
    std::erase_if(_landmines, [](const Ref<Landmine>& mine) { return !mine; });
    if (_landmines.size() > MaxLandmines) {
        _landmines.front()->BeginRemoving();
        _landmines.erase(_landmines.begin());
    }
}

void Landmine::Toss()
{
    const float x = Random().Range(-1, 1);
    const float z = Random().Range(-1, 1);
    _physicsBody->AddImpulse(Normalized(Vec3(x, 0, z)) * _spawnForce);
}

void Landmine::BeginRemoving()
{
    _isRemoving = true;
    _physicsBody->SetKinematic(true); // Or the ground would hold it up.
}

void Landmine::OnTriggerEnter(Collider& other)
{
    if (_enemyMask.Contains(other.Layer()))
        BeginExploding();
}

void Landmine::Tick(float deltaTime)
{
    _timer += deltaTime;
    if (_timer > _automaticExplosionTimer)
        BeginExploding();
    if (_isExploding)
        _explodingTimer += deltaTime;

    // The fuse is tested first, so a mine that is already sinking still explodes if it has been
    // touched.
    if (_explodingTimer > FuseTime)
        Explode();
    else if (_isRemoving)
        Sink(deltaTime);
}

void Landmine::Sink(float deltaTime)
{
    Object().SetPosition(Position() - Axis::Up * (SinkSpeed * deltaTime));
    if (Position().y < SunkHeight)
        Object().Destroy();
}

void Landmine::Explode()
{
    _damageDealer->HandTo(_spawnOnTrigger.Instantiate(Position()));
    Object().Destroy();
}

}
