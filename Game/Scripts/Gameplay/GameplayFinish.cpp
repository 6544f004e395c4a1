/*
 * Runs each ending as a coroutine that creates its panel through a factory, gives the buttons
 * callbacks that write to a shared value, and waits until one has been clicked. Only the choice is
 * returned; reviving or restarting is left to the caller.
 */
#include "Game/Scripts/Gameplay/GameplayFinish.h"

#include "Engine/Async/Wait.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/UserInterface/LosePanel.h"
#include "Game/Scripts/Gameplay/UserInterface/VictoryPanel.h"

#include <memory>
#include <optional>

namespace Game::Scripts::Gameplay {

GameplayFinish::GameplayFinish(Factory<LosePanel>& losePanelFactory, Factory<VictoryPanel>& victoryPanelFactory,
    PlayerAbilityUser& playerAbilityUser)
    : _losePanelFactory(losePanelFactory)
    , _victoryPanelFactory(victoryPanelFactory)
    , _playerAbilityUser(playerAbilityUser)
{
}

Task<ELoseReaction> GameplayFinish::ManageLose(bool canRevive)
{
    const Ref<LosePanel> panel = co_await _losePanelFactory.Create();
    co_await panel->Show(_playerAbilityUser.GetActiveAbilities(), canRevive);

    // Shared, because the buttons outlive this flow. New Game wins over Continue.
    const auto answer = std::make_shared<std::optional<ELoseReaction>>();
    // Clicks can arrive before the wait looks again. New Game overwrites a Continue, while
    // Continue keeps an answer already given, so both orders end in NewGame.
    panel->SetCallbacks([answer] { *answer = ELoseReaction::NewGame; },
        [answer] { *answer = answer->value_or(ELoseReaction::Continue); });
    co_await WaitUntil([&answer] { return answer->has_value(); });

    // Detached, so the answer returns without waiting for the panel to finish hiding.
    panel->Hide().Detach();
    co_return **answer;
}

Task<EVictoryReaction> GameplayFinish::ManageVictory(float timeSeconds, std::string progressString)
{
    const Ref<VictoryPanel> panel = co_await _victoryPanelFactory.Create();
    // Hidden first, so that Show starts from the hidden state. Neither is awaited, and the texts
    // are filled in straight away.
    panel->Hide(true).Detach();
    panel->Show().Detach();
    panel->SetTime(timeSeconds);
    panel->SetAchievements(progressString);
    panel->SetAbilities(_playerAbilityUser.GetActiveAbilities());

    const auto clicked = std::make_shared<bool>(false);
    panel->SetRestartClickCallback([clicked] { *clicked = true; });
    co_await WaitUntil([&clicked] { return *clicked; });
    co_return EVictoryReaction::Restart;
}

}
