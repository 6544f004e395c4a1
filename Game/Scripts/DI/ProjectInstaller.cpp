/*
 * Binds services shared by the whole project and sets up what they need once the container is
 * built. The localizer takes its table from this installer's data but its language from
 * ILanguageProvider, which IntegrationInstaller binds, so that binding must be within reach of the
 * same container.
 */
#include "Game/Scripts/DI/ProjectInstaller.h"

#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Localization/Localizer.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"
#include "Game/Scripts/Utils/PhysicsUtils/PhysicsOverlapper.h"

namespace Game::Scripts::DI {

void ProjectInstaller::Describe(Fields& fields)
{
    fields.Required("localizationTable", _localizationTable);
}

void ProjectInstaller::InstallBindings(ContainerBuilder& builder)
{
    builder.Singleton<PhysicsOverlapper, IPhysicsQuery>();
    builder.SingletonFrom([this](Container& container) {
        return std::make_unique<Localizer>(*_localizationTable, container.Resolve<ILanguageProvider>());
    });
    builder.Singleton<FullscreenInteraction>();

    builder.OnBuilt([this](Container& container) {
        // The static lookup has to work from the first frame.
        container.Resolve<Localizer>();

        // Whoever held the lock has gone with the previous scene.
        Service<Scene>().Loaded.Subscribe(*this, [&lock = container.Resolve<FullscreenInteraction>()] {
            // A scene may also end with nothing open, and then there is no interaction to end.
            if (lock.IsInteracting())
                lock.EndInteraction();
        });
    });
}

}
