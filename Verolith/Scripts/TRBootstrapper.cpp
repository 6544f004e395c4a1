/*
 * Instantiates the root from its template and makes it persistent; once the instance is set,
 * further calls do nothing.
 */
#include "Verolith/Scripts/TRBootstrapper.h"

#include "Engine/Scene/Template.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tavrenn::Verolith {

void TRBootstrapper::ExecuteTRManager()
{
    if (!TRManager::instance)
        Template<TRManager>::Load("Templates/Verolith/TRManager").Instantiate().Object().MakePersistent();
}

}
