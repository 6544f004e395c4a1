/*
 * Shows the start selection after a short delay and loads the gameplay scene once a choice is
 * made.
 */
#include "Game/Scripts/Intro/IntroManager.h"

#include "Engine/Async/Wait.h"
#include "Engine/Scene/Scene.h"

namespace Game::Scripts::Intro {

void IntroManager::Describe(Fields& fields)
{
    fields.Inject(_gameStartSelection);
}

void IntroManager::Start()
{
    PlayIntro(&OnIntroEnd).Detach();
}

Task<> IntroManager::PlayIntro(std::function<void()> onEnd)
{
    constexpr float SelectionDelay = 1;
    co_await Delay(SelectionDelay);
    // Detached, so the wait for a choice begins without waiting for the panel's own task to
    // finish.
    _gameStartSelection->Show().Detach();
    co_await WaitUntil([this] { return _gameStartSelection->GameModeSelected(); });
    onEnd();
}

void IntroManager::OnIntroEnd()
{
    Service<Scene>().Load("Gameplay");
}

}
