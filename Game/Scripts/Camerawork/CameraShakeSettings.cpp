/*
 * Binds a shake's data keys to its members, including the switch that turns it off.
 */
#include "Game/Scripts/Camerawork/CameraShakeSettings.h"

namespace Game::Scripts::Camerawork {

void CameraShakeSettings::Describe(Fields& fields)
{
    fields.Data("shake", Shake);
    fields.Data("amplitude", Amplitude);
    fields.Data("time", Time);
    fields.Data("frequency", Frequency);
}

}
