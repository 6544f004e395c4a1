/*
 * Requests the inherited sound whenever the object is enabled, at once or after a delay.
 */
#include "Game/Scripts/Sounds/RequestSoundOnEnable.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"

namespace Game::Scripts::Sounds {

void RequestSoundOnEnable::Describe(Fields& fields)
{
    RequestSound::Describe(fields);
    fields.Data("delay", _delay);
}

void RequestSoundOnEnable::OnEnable()
{
    // Zero or less plays within OnEnable itself, without a timer.
    if (_delay > 0)
        CallAfter(*this, _delay, [this] { RequestDefinedSound(); });
    else
        RequestDefinedSound();
}

}
