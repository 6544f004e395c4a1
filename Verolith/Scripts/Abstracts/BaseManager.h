#pragma once

#include "Engine/Scene/Component.h"
#include "Verolith/Scripts/Verolith.h"

namespace Tavrenn::Verolith {

class TRConfig;
class TRManager;

/// Base of every manager: it knows the root, and tells being destroyed from the application's end.
class BaseManager : public Component {
protected:
    static TRManager& TrManager();
    static const TRConfig& Configuration();

    /// An override of either calls its base class's.
    void Awake() override;
    virtual void OnApplicationQuit() { _isQuitting = true; }

    virtual void OnDestroyNotQuitting() { }

    static inline Ref<TRManager> TRMANAGER;

private:
    void OnDestroy() final;

    bool _isQuitting = false;
};

}
