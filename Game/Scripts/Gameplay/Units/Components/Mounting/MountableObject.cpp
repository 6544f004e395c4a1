/*
 * Reads the two required anchors, whose current positions are looked up at each request, so a
 * moving mount carries them along.
 */
#include "Game/Scripts/Gameplay/Units/Components/Mounting/MountableObject.h"

#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Units::Components::Mounting {

void MountableObject::Describe(Fields& fields)
{
    fields.Required("mountedPositionAnchor", _mountedPositionAnchor);
    fields.Required("dismountedPositionAnchor", _dismountedPositionAnchor);
}

}
