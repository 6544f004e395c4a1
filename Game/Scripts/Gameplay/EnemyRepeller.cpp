/*
 * On each game loop tick, pushes the enemies within the radius outwards, then takes the tick off
 * the duration and removes itself when that runs out. The countdown stands still whenever the game
 * clock does.
 */
#include "Game/Scripts/Gameplay/EnemyRepeller.h"

#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/IPushable.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"

namespace Game::Scripts::Gameplay {

void EnemyRepeller::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Inject(_unitsLifetimeController);
    fields.Required("radius", _radius);
    fields.Required("speed", _speed);
    fields.Required("duration", _duration);
}

void EnemyRepeller::Start()
{
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &EnemyRepeller::Repel);
}

void EnemyRepeller::Repel(float deltaTime)
{
    for (const Ref<Unit>& unit : _unitsLifetimeController->GetUnits()) {
        if (!unit || unit->LockForCutscene || !unit->GetComponent<EnemyUnit>())
            continue;
        // Flattened, so that height neither counts towards the radius nor tilts the push.
        const Vec3 away = Flatten(unit->Position() - Position());
        IPushable* pushable = unit->GetComponent<IPushable>();
        if (!pushable || Length(away) > _radius)
            continue;
        // Replaced and not added to, so that the pushes of quick frames do not pile up.
        pushable->ResetPushVelocity();
        // An enemy exactly at the centre has no outward direction to normalise, so it is driven
        // forward.
        pushable->Push((away == Vec3() ? Forward() : Normalized(away)) * _speed);
    }

    // Counted after the pushes, so even a very short duration gives one round of them.
    _duration -= deltaTime;
    if (_duration <= 0)
        Remove();
}

}
