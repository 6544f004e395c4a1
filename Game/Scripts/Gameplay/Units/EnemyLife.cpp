#include "Game/Scripts/Gameplay/Units/EnemyLife.h"

#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"

namespace Game::Scripts::Gameplay::Units {

EnemyLife::EnemyLife(EnemyUnit& enemy)
    : _enemy(enemy)
    , _number(enemy._lifeNumber)
{
}

EnemyUnit* EnemyLife::Get() const
{
    EnemyUnit* enemy = _enemy.Get();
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
