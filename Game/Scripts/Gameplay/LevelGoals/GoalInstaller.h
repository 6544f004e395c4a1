/*
 * Declares the installer that makes the goal and its displays available for injection, for example
 * to PlayerItemBreaker. Describe fills the references first, and InstallBindings then passes them
 * to the builder.
 */
#pragma once

#include "Engine/Scene/Installer.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Interactions {
class PlayerInteractProgressDisplay;
}
namespace Game::Scripts::Gameplay::UserInterface {
class GoalHint;
class ZombieTimelineHud;
}

namespace Game::Scripts::Gameplay::LevelGoals {

class FixAnObjectGoal;
class BossHealthDisplay;
class PlayerSparePartsDisplay;

/// Binds the car and the pieces of the HUD that tell of the goal.
class GoalInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    // A reference to an object that exists already, unlike the templates below, from which the
    // displays are made.
    Ref<FixAnObjectGoal> _fixAnObjectGoalInstance;
    Template<BossHealthDisplay> _bossHealthDisplayTemplate;
    Template<PlayerSparePartsDisplay> _playerSparePartsDisplay;
    Template<GoalHint> _goalHintTemplate;
    Template<ZombieTimelineHud> _zombieTimelineHud;
    Template<PlayerInteractProgressDisplay> _grabProgressDisplay;
};

}
