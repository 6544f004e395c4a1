/*
 * Tells the lives of one pooled enemy apart by comparing the number noted when the handle was made
 * with the enemy's present one.
 */
#include "Game/Scripts/Gameplay/Units/EnemyLife.h"

#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"

namespace Game::Scripts::Gameplay::Units {

EnemyLife::EnemyLife(EnemyUnit& enemy)
    : _enemy(enemy)
    , _number(enemy._lifeNumber)
{
}

EnemyLife EnemyLife::Of(Unit& unit)
{
    auto* enemy = dynamic_cast<EnemyUnit*>(&unit);
    return enemy ? EnemyLife(*enemy) : EnemyLife();
}

bool EnemyLife::IsSuperseded() const
{
    return _enemy && _enemy->_lifeNumber != _number;
}

EnemyUnit* EnemyLife::Get() const
{
    EnemyUnit* enemy = _enemy.Get();
    // The order matters: IsUnitDead has to catch null before the enemy is dereferenced. A handle
    // with number 3 yields null once the enemy is at 4.
    return !Unit::IsUnitDead(enemy) && enemy->_isInPlay && enemy->_lifeNumber == _number ? enemy : nullptr;
}

EnemyUnit& EnemyLife::operator*() const
{
    EnemyUnit* enemy = Get();
    if (!enemy)
        ThrowDeadReference(TypeIdOf<EnemyUnit>());
    return *enemy;
}

}
