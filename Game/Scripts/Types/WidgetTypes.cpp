#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterWidgetTypes(TypeRegistry& types)
{
    types.Add<>();
}

}
