/*
 * Notes the steady time in OnShow and ignores presses until the guard's Seconds have passed since
 * then; without a _pressGuard, none are ignored.
 */
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

#include "Engine/Core/Clock.h"
#include "Game/Scripts/Utils/UserInterface/UIPressGuard.h"

namespace Game::Scripts::Utils::UserInterface {

void UIPanel::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Data("pressGuard", _pressGuard);
}

bool UIPanel::IgnoresPresses() const
{
    return _pressGuard && Service<Clock>().SteadyNow() - _openedAt < _pressGuard->Seconds;
}

void UIPanel::OnShow()
{
    _openedAt = Service<Clock>().SteadyNow();
}

}
