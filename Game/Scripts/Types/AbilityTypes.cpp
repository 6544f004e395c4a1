#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterAbilityTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
