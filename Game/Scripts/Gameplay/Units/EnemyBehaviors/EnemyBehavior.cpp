/*
 * Gives behaviours the game time and passes their destinations on to the movement and the model.
 */
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/EnemyBehavior.h"

#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

float EnemyBehaviorContext::Now() const
{
    // The provider starts out null and must be set before this is called.
    return GameTimeProvider->TimeSinceStart();
}

void EnemyBehaviorContext::GoTo(std::optional<Vec3> point) const
{
    Movement->SetDestination(point);
    // The model may be absent; the movement may not.
    if (Model)
        Model->SetIsMoving(true);
}

}
