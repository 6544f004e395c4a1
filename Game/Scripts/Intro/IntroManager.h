#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Intro/GameStartSelection.h"

namespace Game::Scripts::Intro {

/// The other first screen: offers the start selection and moves on to the game once a choice is made.
class IntroManager final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> PlayIntro(std::function<void()> onEnd);
    static void OnIntroEnd();

    Ref<GameStartSelection> _gameStartSelection;
};

}
