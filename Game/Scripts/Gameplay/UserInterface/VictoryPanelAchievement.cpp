/*
 * Binds the entry's two texts to their required keys; the panel that owns it writes them.
 */
#include "Game/Scripts/Gameplay/UserInterface/VictoryPanelAchievement.h"

#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::UserInterface {

void VictoryPanelAchievement::Describe(Fields& fields)
{
    fields.Required("achievementName", AchievementName);
    fields.Required("achievementValue", AchievementValue);
}

}
