/*
 * Adds the gameplay manager, its installers and the panels and displays of the gameplay screen to
 * the registry passed in, in one call with a matching header for each type.
 */
#include "Game/Scripts/Gameplay/EnemyRepeller.h"
#include "Game/Scripts/Gameplay/GameplayInstaller.h"
#include "Game/Scripts/Gameplay/GameplayInterfaceInstaller.h"
#include "Game/Scripts/Gameplay/GameplayManager.h"
#include "Game/Scripts/Gameplay/LevelGoals/GoalInstaller.h"
#include "Game/Scripts/Gameplay/Maps/MapInstaller.h"
#include "Game/Scripts/Gameplay/UserInterface/GameplayRootCanvas.h"
#include "Game/Scripts/Gameplay/UserInterface/LosePanel.h"
#include "Game/Scripts/Gameplay/UserInterface/UpgradeProgressHUD.h"
#include "Game/Scripts/Gameplay/UserInterface/VictoryPanel.h"
#include "Game/Scripts/Gameplay/UserInterface/VictoryPanelAchievement.h"
#include "Game/Scripts/Gameplay/UserInterface/WaveIncomingNotification.h"
#include "Game/Scripts/Gameplay/UserInterface/ZombieTimelineHud.h"
#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterGameplayTypes(TypeRegistry& types)
{
    // GoalInstaller and MapInstaller are added here, while the goals and maps themselves, such as
    // FixAnObjectGoal and Map, are added by RegisterGoalTypes.
    types.Add<GameplayManager, EnemyRepeller, GameplayInstaller, GameplayInterfaceInstaller, GoalInstaller,
        MapInstaller, GameplayRootCanvas, UpgradeProgressHUD, WaveIncomingNotification, ZombieTimelineHud, LosePanel,
        VictoryPanel, VictoryPanelAchievement>();
}

}
