#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterGoalTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
