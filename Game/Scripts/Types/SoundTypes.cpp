#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterSoundTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
