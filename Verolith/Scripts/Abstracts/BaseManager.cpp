/*
 * Gives managers the shared root and configuration, and listens for the application quitting so
 * that destruction during shutdown skips OnDestroyNotQuitting.
 */
#include "Verolith/Scripts/Abstracts/BaseManager.h"

#include "Engine/Platform/Device.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tavrenn::Verolith {

TRManager& BaseManager::TrManager()
{
    return *TRMANAGER;
}

const TRConfig& BaseManager::Configuration()
{
    return TrManager().TrConfig();
}

void BaseManager::Awake()
{
    Service<Device>().Quitting.Subscribe(*this, &BaseManager::OnApplicationQuit);
}

void BaseManager::OnDestroy()
{
    if (!_isQuitting)
        OnDestroyNotQuitting();
}

}
