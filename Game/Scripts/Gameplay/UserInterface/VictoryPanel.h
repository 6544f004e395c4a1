#pragma once

#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {
class Ability;
class AbilityStatusLayout;
}
namespace Game::Scripts::Utils::UserInterface {
class UIButton;
class UIText;
}

namespace Game::Scripts::Gameplay::UserInterface {

class VictoryPanelAchievement;

/// Shown when the story is finished: the run's time, progress and abilities, and a button to play again.
class VictoryPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// Shown as hours, minutes and seconds; whole days are dropped.
    void SetTime(float timeSeconds);
    void SetAchievements(const std::string& progressString);
    void SetAbilities(const std::vector<const Ability*>& abilities);
    void SetRestartClickCallback(std::function<void()> restartClickCallback);

    UIButton& RestartButton() const { return *_restartButton; }

private:
    Ref<UIText> _timer;
    Ref<UIButton> _restartButton;
    Ref<VictoryPanelAchievement> _progressEntry;
    Ref<AbilityStatusLayout> _abilityStatusLayout;
};

}
