#include "Game/Scripts/Launch.h"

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

void Launch(const std::string& firstScene)
{
    FirstStory::ClearRestartCheckpoint();
    Tavrenn::Verolith::TRBootstrapper::ExecuteTRManager();
    Scene& scene = Service<Scene>();
    scene.LoadProject("Templates/Project");
    scene.Load(firstScene);
}

}
