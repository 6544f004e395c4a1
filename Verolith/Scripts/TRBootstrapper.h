#pragma once

#include "Verolith/Scripts/Verolith.h"

namespace Tavrenn::Verolith {

/// Starts the layer with the application.
class TRBootstrapper {
public:
    TRBootstrapper() = delete;

    /// Creates the root, unless there is one.
    static void ExecuteTRManager();
};

}
