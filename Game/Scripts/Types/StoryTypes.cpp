#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterStoryTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
