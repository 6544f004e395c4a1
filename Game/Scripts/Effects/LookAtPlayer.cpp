/*
 * Turns the object each LateUpdate towards a point one unit above the player's position. While
 * there is no player, the rotation stays as it is.
 */
#include "Game/Scripts/Effects/LookAtPlayer.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Effects {

void LookAtPlayer::Describe(Fields& fields)
{
    fields.Inject(_player);
    fields.Data("rotationOffsetAngles", _rotationOffsetAngles);
}

void LookAtPlayer::LateUpdate()
{
    if (_player)
        Object().SetRotation(LookRotation(_player->Position() + Axis::Up - Position()) * Euler(_rotationOffsetAngles));
}

}
