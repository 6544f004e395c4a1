/*
 * Shows the hint until enough steering has been counted, then stores that fact and hides it, so
 * that later starts hide it at once.
 */
#include "Game/Scripts/Gameplay/Inputs/KeyboardHint.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Game/Scripts/Gameplay/Inputs/DesktopPlayerInput.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"

namespace Game::Scripts::Gameplay::Inputs {

namespace {

/// Kept through a new game: whoever has learnt the keys needs no reminder.
constexpr const char* SteeredKey = "SteeredOnce";

}

void KeyboardHint::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Inject(_saveLoad);
    fields.Required("input", _input);
    fields.Required("steeringTime", _steeringTime);
}

void KeyboardHint::Start()
{
    if (_saveLoad->LoadOrDefault(SteeredKey, false))
        Hide(true).Detach();
    else
        HideOnceLearnt().Detach();
}

Task<> KeyboardHint::HideOnceLearnt()
{
    // Only frames with movement count, and idle ones keep the sum: for a steering time of 3, one
    // second now and two later are enough.
    for (float steered = 0; steered < _steeringTime;) {
        co_await NextFrame();
        if (_input->Movement() != Vec2())
            steered += Time::Delta();
    }
    _saveLoad->Save(SteeredKey, true);
    co_await Hide();
}

}
