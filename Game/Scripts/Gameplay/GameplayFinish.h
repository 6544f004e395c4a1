#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Game/Scripts/Utils/IFactory.h"

#include <string>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {
class PlayerAbilityUser;
}
namespace Game::Scripts::Gameplay::UserInterface {
class LosePanel;
class VictoryPanel;
}

namespace Game::Scripts::Gameplay {

enum class ELoseReaction { NewGame, Continue };
enum class EVictoryReaction { Restart };

/// Ends a run: it makes the lose or the victory panel and returns the player's answer. The panels go with the scene.
class GameplayFinish final : public Owner {
public:
    GameplayFinish(Factory<LosePanel>& losePanelFactory, Factory<VictoryPanel>& victoryPanelFactory,
        PlayerAbilityUser& playerAbilityUser);

    Task<ELoseReaction> ManageLose(bool canRevive);
    Task<EVictoryReaction> ManageVictory(float timeSeconds, std::string progressString);

private:
    Factory<LosePanel>& _losePanelFactory;
    Factory<VictoryPanel>& _victoryPanelFactory;
    PlayerAbilityUser& _playerAbilityUser;
};

}
