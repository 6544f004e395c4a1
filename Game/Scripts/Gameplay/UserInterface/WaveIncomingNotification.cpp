/*
 * Plays a clip once between showing and hiding the element, each step awaited in turn.
 */
#include "Game/Scripts/Gameplay/UserInterface/WaveIncomingNotification.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/ObjectClip.h"
#include "Engine/Async/Wait.h"

namespace Game::Scripts::Gameplay::UserInterface {

void WaveIncomingNotification::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Required("clipPlayer", _animation);
    fields.Required("clip", _clip);
}

Task<> WaveIncomingNotification::Play()
{
    _animation->SetClip(*_clip);
    // Rewound before Show, so the banner does not appear in the pose where an earlier run ended.
    _animation->SetTime(0);
    co_await Show();
    _animation->Play();
    co_await Delay(_clip->Length());
    co_await Hide();
}

}
