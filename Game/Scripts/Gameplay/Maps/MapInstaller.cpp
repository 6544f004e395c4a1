/*
 * Reads the reference to the scene's map and binds that same object, so no second map is made.
 */
#include "Game/Scripts/Gameplay/Maps/MapInstaller.h"

#include "Game/Scripts/Gameplay/Maps/Map.h"

namespace Game::Scripts::Gameplay::Maps {

void MapInstaller::Describe(Fields& fields)
{
    fields.Required("mapInstance", _mapInstance);
}

void MapInstaller::InstallBindings(ContainerBuilder& builder)
{
    builder.Instance(*_mapInstance);
}

}
