#include "Game/Scripts/Utils/UserInterface/UIPressGuard.h"

namespace Game::Scripts::Utils::UserInterface {

void UIPressGuard::Describe(Fields& fields)
{
    fields.Required("seconds", Seconds);
}

}
