/*
 * Registers the types and starts the game. Launch first asks for the needed data, then clears the
 * restart checkpoint and runs the bootstrapper, and loads the project before the first scene.
 */
#include "Game/Scripts/Launch.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Service.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Gameplay/Story/FirstStory.h"
#include "Game/Scripts/Types/Types.h"
#include "Verolith/Scripts/TRBootstrapper.h"

namespace Game::Scripts {

void RegisterTypes(TypeRegistry& types)
{
    Tavrenn::Verolith::RegisterVerolithTypes(types);
    RegisterFoundationTypes(types);
    RegisterWidgetTypes(types);
    RegisterSoundTypes(types);
    RegisterEffectTypes(types);
    RegisterUnitTypes(types);
    RegisterEnemyTypes(types);
    RegisterUpgradeTypes(types);
    RegisterAbilityTypes(types);
    RegisterGameplayTypes(types);
    RegisterGoalTypes(types);
    RegisterStoryTypes(types);
}

namespace {

// Shared by the prefetch list and the load, so that the file read ahead is the one used.
constexpr auto ProjectTemplate = "Templates/Project";

}

void Launch(const std::string& firstScene)
{
    // Unless the runtime has begun already, the scene's models and pictures start to be read here, and go on while
    // the project loads.
    for (const std::string& name : LaunchData(firstScene))
        Service<AssetLibrary>().Prefetch(name);
    FirstStory::ClearRestartCheckpoint();
    Tavrenn::Verolith::TRBootstrapper::ExecuteTRManager();
    Scene& scene = Service<Scene>();
    // Comes before the scene, because it builds the project's container.
    scene.LoadProject(ProjectTemplate);
    scene.Load(firstScene);
}

std::vector<std::string> LaunchData(const std::string& firstScene)
{
    // For "Boot" this gives "Scenes/Boot", then "Templates/Project".
    return {"Scenes/" + firstScene, ProjectTemplate};
}

}
