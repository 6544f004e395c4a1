/*
 * Feeds the car from the connected container. UpdateGoal polls the container on each call; when it
 * holds something, the front item is destroyed and the car is told to receive a part.
 */
#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItemContainer.h"

namespace Game::Scripts::Gameplay::LevelGoals {

void FixAnObjectGoal::Describe(Fields& fields)
{
    fields.Required("carTransform", _carTransform);
    fields.Required("car", _car);
    fields.Required("animationEvents", _animationEvents);
    fields.Required("connectedContainer", _connectedContainer);
}

void FixAnObjectGoal::UpdateGoal(float)
{
    CheckContainer();
}

void FixAnObjectGoal::CheckContainer()
{
    if (_connectedContainer->Items().empty())
        return;
    // Takes a single item per call, so several items waiting are used up over successive calls.
    _connectedContainer->TryDestroyItem(*_connectedContainer->Items().front());
    _car->CarReceivePartAnimation();
}

}
