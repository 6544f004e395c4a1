#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Story {

class DialogueWindow;
class FirstStory;

/// Binds the scene's story and its dialogue window.
class StoryInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    Template<DialogueWindow> _dialogueWindowTemplate;
    Ref<FirstStory> _firstStory;
};

}
