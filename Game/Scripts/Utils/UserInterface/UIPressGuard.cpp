/*
 * Compares the time since its object became active with the timing's Seconds: with 0.5, a press at
 * 0.4 is ignored and one at 0.5 counts.
 */
#include "Game/Scripts/Utils/UserInterface/UIPressGuard.h"

#include "Engine/Core/Clock.h"

namespace Game::Scripts::Utils::UserInterface {

void UIPressGuardTiming::Describe(Fields& fields)
{
    fields.Required("seconds", Seconds);
}

void UIPressGuard::Describe(Fields& fields)
{
    fields.Required("timing", _timing);
}

bool UIPressGuard::IgnoresPresses() const
{
    return IsRunning() && Service<Clock>().SteadyNow() - _openedAt < _timing->Seconds;
}

void UIPressGuard::OnEnable()
{
    _openedAt = Service<Clock>().SteadyNow();
}

}
