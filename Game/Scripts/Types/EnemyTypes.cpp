#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterEnemyTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
