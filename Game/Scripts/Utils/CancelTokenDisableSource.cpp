#include "Game/Scripts/Utils/CancelTokenDisableSource.h"

namespace Game::Scripts::Utils {

void CancelTokenDisableSource::OnEnable()
{
    // A token handed out before the first enable still has its disable ahead of it.
    if (_source.Token().IsCancelled())
        _source = CancellationSource();
}

}
