/*
 * Registers the goal and its displays with the container builder. The goal is bound as the
 * instance that the scene already holds, while the displays are bound as singletons made from
 * templates. The wrappers around a template settle where its copy is placed and whether it starts
 * hidden.
 */
#include "Game/Scripts/Gameplay/LevelGoals/GoalInstaller.h"

#include "Game/Scripts/Gameplay/LevelGoals/BossHealthDisplay.h"
#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/LevelGoals/PlayerSparePartsDisplay.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PlayerInteractProgressDisplay.h"
#include "Game/Scripts/Gameplay/UserInterface/GoalHint.h"
#include "Game/Scripts/Gameplay/UserInterface/TemplateBindings.h"
#include "Game/Scripts/Gameplay/UserInterface/ZombieTimelineHud.h"

namespace Game::Scripts::Gameplay::LevelGoals {

void GoalInstaller::Describe(Fields& fields)
{
    fields.Required("fixAnObjectGoalInstance", _fixAnObjectGoalInstance);
    fields.Required("bossHealthDisplayTemplate", _bossHealthDisplayTemplate);
    fields.Required("playerSparePartsDisplay", _playerSparePartsDisplay);
    fields.Required("goalHintTemplate", _goalHintTemplate);
    fields.Required("zombieTimelineHud", _zombieTimelineHud);
    fields.Required("grabProgressDisplay", _grabProgressDisplay);
}

void GoalInstaller::InstallBindings(ContainerBuilder& builder)
{
    // Not wrapped in Hidden as the other displays are: PlayerItemBreaker hides it when it
    // initializes, after setting the first count and the target to follow.
    builder.SingletonFrom(WithoutParent(_playerSparePartsDisplay));
    builder.SingletonFrom(Hidden(OnRootCanvas(_goalHintTemplate)));
    builder.SingletonFrom(Hidden(OnRootCanvas(_zombieTimelineHud)));
    builder.Instance(*_fixAnObjectGoalInstance);
    builder.SingletonFrom(Hidden(OnRootCanvas(_bossHealthDisplayTemplate)));
    builder.SingletonFrom(Hidden(OnRootCanvas(_grabProgressDisplay)));
}

}
