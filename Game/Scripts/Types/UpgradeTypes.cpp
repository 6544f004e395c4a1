#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterUpgradeTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
