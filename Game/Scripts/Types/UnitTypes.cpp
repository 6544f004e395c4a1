#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterUnitTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
