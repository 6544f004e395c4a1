/*
 * Gathers the services of a gameplay scene and works out, once a frame, which enemies live and
 * which window is in front. The constructor only binds references; the enemies, the window and its
 * age hold nothing of the scene until the first Refresh. The panel accessors and IsGameOver build
 * on the window found there, so they are as old as the last Refresh.
 */
#include "Tools/Playtest/Play/GameView.h"

#include "Engine/Core/Service.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"

namespace Playtest {

namespace {

template <class Panel>
const Panel* FindShown()
{
    for (const Panel* panel : Service<Scene>().FindAll<Panel>()) {
        if (panel->Object().IsActive())
            return panel;
    }
    return nullptr;
}

}

GameView::GameView(Container& services)
    : player(services.Resolve<PlayerUnit>())
    , story(services.Resolve<FirstStory>())
    , units(services.Resolve<UnitsLifetimeController>())
    , map(services.Resolve<Map>())
    , goal(services.Resolve<FixAnObjectGoal>())
    , wallet(services.Resolve<Wallet>())
    , upgrades(services.Resolve<UpgradeManager>())
    , upgradesConfig(services.Resolve<UpgradesConfig>())
    , chests(services.Resolve<AbilityManager>())
    , abilities(services.Resolve<PlayerAbilityUser>())
    , modalLock(services.Resolve<FullscreenInteraction>())
    , input(services.Resolve<IPlayerInput>())
    , levelUpWindow(services.Resolve<UpgradeSelectionWindow>())
    , offerWindow(services.Resolve<AbilityOfferWindow>())
    , dialogue(services.Resolve<DialogueWindow>())
    , settings(services.Resolve<GameSettings>())
    , skipControl(services.Resolve<CutsceneSkipInterface>())
{
}

void GameView::Refresh(float realDelta)
{
    _enemies.clear();
    for (const Ref<Unit>& unit : units.GetUnits()) {
        if (unit.Get() != &player && !Unit::IsUnitDead(unit.Get()))
            _enemies.push_back(unit->GetComponent<EnemyUnit>());
    }

    const EWindow window = FindWindow();
    const bool isSame = window == _window && dialogue.CurrentLine() == _dialogueLine;
    _windowAge = isSame ? _windowAge + realDelta : 0;
    _window = window;
    _dialogueLine = dialogue.CurrentLine();
}

// A Lose panel whose continue button is active still lets the game go on, so it does not count.
bool GameView::IsGameOver() const
{
    return Victory() || (Lose() && !Lose()->ContinueButton().Object().IsActive());
}

float GameView::HealthShare() const
{
    return player.Health().CurrentHealth() / player.Health().MaxHealth();
}

// The order of the tests decides which window wins when several are up: settings opened over a
// dialogue are reported as Settings. The scene is searched for panels only when the story is
// finished or health is at 0 or below, which spares the search in other frames. Both panel
// references are set anew in each call, so neither outlives its condition.
EWindow GameView::FindWindow()
{
    _victory = story.FinishedTheStory() ? FindShown<VictoryPanel>() : nullptr;
    _lose = HealthShare() <= 0 ? FindShown<LosePanel>() : nullptr;
    if (_victory)
        return EWindow::Victory;
    if (_lose)
        return EWindow::Lose;
    if (settings.IsShowing())
        return EWindow::Settings;
    if (levelUpWindow.Object().IsActive())
        return EWindow::LevelUp;
    if (offerWindow.Object().IsActive())
        return EWindow::AbilityOffer;
    return dialogue.Object().IsActive() ? EWindow::Dialogue : EWindow::None;
}

}
