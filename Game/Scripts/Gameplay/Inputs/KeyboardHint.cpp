#include "Game/Scripts/Gameplay/Inputs/KeyboardHint.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Game/Scripts/Gameplay/Inputs/DesktopPlayerInput.h"

namespace Game::Scripts::Gameplay::Inputs {

void KeyboardHint::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Required("input", _input);
    fields.Required("steeringTime", _steeringTime);
}

void KeyboardHint::Start()
{
    HideOnceLearnt().Detach();
}

Task<> KeyboardHint::HideOnceLearnt()
{
    for (float steered = 0; steered < _steeringTime;) {
        co_await NextFrame();
        if (_input->Movement() != Vec2())
            steered += Time::Delta();
    }
    co_await Hide();
}

}
