/*
 * Raises and removes a barrier with two clips, each awaited for its full length.
 */
#include "Game/Scripts/Gameplay/Maps/MapPartLock.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/ObjectClip.h"
#include "Engine/Async/Wait.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Maps {

void MapPartLock::Describe(Fields& fields)
{
    fields.Required("animation", _animation);
    fields.Required("openClip", _openClip);
    fields.Required("closeClip", _closeClip);
}

Task<> MapPartLock::Show()
{
    // Activated first, so that the opening clip plays on an active object.
    Object().SetActive(true);
    _animation->Play(*_openClip);
    co_await Delay(_openClip->Length());
}

Task<> MapPartLock::Hide()
{
    _animation->Play(*_closeClip);
    co_await Delay(_closeClip->Length());
    // Deactivated only after the wait; otherwise the closing clip would not be seen.
    Object().SetActive(false);
}

}
