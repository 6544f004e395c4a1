/*
 * Adds the three story classes to the registry, so that a scene or config in data can name them.
 */
#include "Game/Scripts/Types/Types.h"

#include "Game/Scripts/Gameplay/Story/DialogueWindow.h"
#include "Game/Scripts/Gameplay/Story/FirstStory.h"
#include "Game/Scripts/Gameplay/Story/StoryInstaller.h"

namespace Game::Scripts {

void RegisterStoryTypes(TypeRegistry& types)
{
    types.Add<DialogueWindow, FirstStory, StoryInstaller>();
}

}
