/*
 * Passes the results of a run to the parts of the panel, each setter on its own and in any order.
 * Nothing is stored here: the texts, the ability layout and the button receive the values
 * directly.
 */
#include "Game/Scripts/Gameplay/UserInterface/VictoryPanel.h"

#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusLayout.h"
#include "Game/Scripts/Gameplay/UserInterface/VictoryPanelAchievement.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::UserInterface {

void VictoryPanel::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Required("timer", _timer);
    fields.Required("restartButton", _restartButton);
    fields.Required("progressEntry", _progressEntry);
    fields.Required("abilityStatusLayout", _abilityStatusLayout);
}

void VictoryPanel::SetTime(float timeSeconds)
{
    // The cast drops the fraction, so 59.9 still reads as 59 seconds.
    const int seconds = static_cast<int>(timeSeconds);
    // 3725 gives 01:02:05, and 90061, a day more than 3661, gives 01:01:01.
    _timer->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

void VictoryPanel::SetAchievements(const std::string& progressString)
{
    // The label is fixed here; callers choose only the value.
    _progressEntry->AchievementName->SetText("PROGRESS");
    _progressEntry->AchievementValue->SetText(progressString);
}

void VictoryPanel::SetAbilities(const std::vector<const Ability*>& abilities)
{
    _abilityStatusLayout->UpdateDisplay(abilities);
}

void VictoryPanel::SetRestartClickCallback(std::function<void()> restartClickCallback)
{
    _restartButton->SetCallback(std::move(restartClickCallback));
}

}
