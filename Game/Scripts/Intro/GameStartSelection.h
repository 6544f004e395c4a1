/*
 * Declares a panel that writes the player's choice into the injected GameStart and offers a flag
 * for others to poll.
 */
#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Intro/GameStart.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

namespace Game::Scripts::Intro {

/// The intro's panel with the two ways to start.
class GameStartSelection final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    bool GameModeSelected() const { return _gameModeSelected; }

private:
    void Start() override;
    void Select(EGameStartOptions option);

    // Stays true after the first choice; a later press can still change the option.
    bool _gameModeSelected = false;
    GameStart* _gameStart = nullptr;
    Ref<UIButton> _regularStartButton;
    Ref<UIButton> _bossStartButton;
};

}
