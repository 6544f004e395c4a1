#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils {

/// Keeps a cancellation source for each span in which its object is enabled.
class CancelTokenDisableSource final : public Component {
public:
    CancellationSource& CancellationTokenSource() { return _source; }

private:
    void OnEnable() override;
    void OnDisable() override { _source.Cancel(); }

    CancellationSource _source;
};

}
