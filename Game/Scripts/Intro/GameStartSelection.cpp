/*
 * Connects two buttons to the start option that each stands for and records the one pressed.
 */
#include "Game/Scripts/Intro/GameStartSelection.h"

namespace Game::Scripts::Intro {

void GameStartSelection::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Inject(_gameStart);
    fields.Required("regularStartButton", _regularStartButton);
    fields.Required("bossStartButton", _bossStartButton);
}

void GameStartSelection::Start()
{
    _regularStartButton->SetCallback([this] { Select(EGameStartOptions::Regular); });
    _bossStartButton->SetCallback([this] { Select(EGameStartOptions::Boss); });
}

void GameStartSelection::Select(EGameStartOptions option)
{
    // The option is stored before the flag is raised, because the intro waits for the flag and
    // then moves on.
    _gameStart->GameStartOptions = option;
    _gameModeSelected = true;
}

}
