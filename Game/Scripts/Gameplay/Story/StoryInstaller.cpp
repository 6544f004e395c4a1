/*
 * Registers the referenced FirstStory as it stands, while the dialogue window is instantiated from
 * its template inside a factory and told to hide before the container hands it out.
 */
#include "Game/Scripts/Gameplay/Story/StoryInstaller.h"

#include "Game/Scripts/Gameplay/Story/DialogueWindow.h"
#include "Game/Scripts/Gameplay/Story/FirstStory.h"

namespace Game::Scripts::Gameplay::Story {

void StoryInstaller::Describe(Fields& fields)
{
    fields.Required("dialogueWindowTemplate", _dialogueWindowTemplate);
    fields.Required("firstStory", _firstStory);
}

void StoryInstaller::InstallBindings(ContainerBuilder& builder)
{
    builder.SingletonFrom([this](Container&) -> DialogueWindow& {
        DialogueWindow& window = _dialogueWindowTemplate.Instantiate();
        window.Hide(true).Detach();
        return window;
    });
    builder.Instance(*_firstStory);
}

}
