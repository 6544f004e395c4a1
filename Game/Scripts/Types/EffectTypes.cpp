#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterEffectTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
