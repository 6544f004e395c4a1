#pragma once

#include "Game/Scripts/Effects/AnimationEvents.h"
#include "Game/Scripts/Gameplay/LevelGoals/FinalGoalCar.h"

namespace Game::Scripts::Gameplay::Units::Components::Grabbing {
class GrabItemContainer;
}

namespace Game::Scripts::Gameplay::LevelGoals {

/// The goal of a run: it gives everyone the car, and fits the parts that are brought to it.
class FixAnObjectGoal final : public Component {
public:
    void Describe(Fields& fields) override;

    SceneObject& CarTransform() const { return *_carTransform; }
    FinalGoalCar& Car() const { return *_car; }
    /// Relays the events of the drive-away.
    Scripts::Effects::AnimationEvents& AnimationEvents() const { return *_animationEvents; }

    /// Once in each pass of the game loop.
    void UpdateGoal(float deltaTime);

private:
    void CheckContainer();

    Ref<SceneObject> _carTransform;
    Ref<FinalGoalCar> _car;
    Ref<Scripts::Effects::AnimationEvents> _animationEvents;
    Ref<GrabItemContainer> _connectedContainer;
};

}
