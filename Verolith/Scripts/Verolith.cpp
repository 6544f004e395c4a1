/*
 * Makes the layer's classes known to the engine's type registry in one place. The included headers
 * supply the full class definitions, since Verolith.h declares only the function and some engine
 * types.
 */
#include "Verolith/Scripts/Verolith.h"

#include "Engine/Scene/TypeRegistry.h"
#include "Verolith/Scripts/ABTestingManager.h"
#include "Verolith/Scripts/AdsManager.h"
#include "Verolith/Scripts/AnalyticsManager.h"
#include "Verolith/Scripts/I18n/I18nElement.h"
#include "Verolith/Scripts/I18n/I18nManager.h"
#include "Verolith/Scripts/Mediation/OfflineDebugger.h"
#include "Verolith/Scripts/Mediation/OfflineMediation.h"
#include "Verolith/Scripts/Mmp/MmpManager.h"
#include "Verolith/Scripts/Mmp/MmpPartnerManager.h"
#include "Verolith/Scripts/Mmp/OfflineAttribution.h"
#include "Verolith/Scripts/RequestManager.h"
#include "Verolith/Scripts/Settings/LangSelector.h"
#include "Verolith/Scripts/Settings/SettingManager.h"
#include "Verolith/Scripts/Settings/SettingsDebugWindow.h"
#include "Verolith/Scripts/TRDataManager.h"
#include "Verolith/Scripts/TRManager.h"

namespace Tavrenn::Verolith {

void RegisterVerolithTypes(TypeRegistry& types)
{
    types.Add<TRConfig, TRManager, TRDataManager, ABTestingManager, AnalyticsManager, RequestManager>();
    types.Add<AdsManager, OfflineMediation, OfflineDebugger, MmpManager, MmpPartnerManager, OfflineAttribution>();
    types.Add<I18nManager, I18nElement, SettingManager, LangSelector, SettingsDebugWindow>();
}

}
