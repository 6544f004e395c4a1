/*
 * Binds the interfaces for saves, ads, platform calls and language to concrete classes, so that
 * users depend on the interfaces alone. Once the container is built, the platform is told that
 * loading has finished.
 */
#include "Game/Scripts/DI/IntegrationInstaller.h"

#include "Engine/Platform/Device.h"
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"
#include "Game/Scripts/Integrations/Ads/FakeAds.h"
#include "Game/Scripts/Integrations/Language/PredefinedLanguageProvider.h"
#include "Game/Scripts/Integrations/PlatformCalls/TavrennPlatformCalls.h"
#include "Game/Scripts/Integrations/Saves/StoredSettingsSaveLoad.h"

namespace Game::Scripts::DI {

void IntegrationInstaller::Describe(Fields& fields)
{
    fields.Required("initialStateConfig", _initialStateConfig);
}

void IntegrationInstaller::InstallBindings(ContainerBuilder& builder)
{
    builder.Singleton<StoredSettingsSaveLoad, ISaveLoad>();
    builder.Singleton<FakeAds, IAds>();
    builder.Singleton<TavrennPlatformCalls, IPlatformCalls>();

    // Chosen once, while binding, and captured by value: a later change to the config does not
    // reach the provider. Outside the editor the config has no say and the language is English.
    const ELanguage language = Service<Device>().IsEditor() ? _initialStateConfig->EditorLanguage : ELanguage::English;
    builder.SingletonFrom<ILanguageProvider>(
        [language](Container&) { return std::make_unique<PredefinedLanguageProvider>(language); });

    builder.OnBuilt(
        [](Container& container) { container.Resolve<IPlatformCalls>().Call(EPlatformCall::GameLoadingFinished); });
}

}
