#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterFoundationTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
