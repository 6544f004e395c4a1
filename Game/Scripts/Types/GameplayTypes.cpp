#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterGameplayTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
