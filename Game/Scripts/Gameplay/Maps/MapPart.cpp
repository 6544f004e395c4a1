/*
 * Opens an area by playing its clip, either over time or by jumping to the end. Neither way sets
 * the body active in code, though the body's state is what IsActive reports.
 */
#include "Game/Scripts/Gameplay/Maps/MapPart.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/ObjectClip.h"
#include "Engine/Async/Wait.h"
#include "Engine/Scene/Fields.h"

#include <stdexcept>

namespace Game::Scripts::Gameplay::Maps {

namespace {
constexpr Color BoundsColor{0.8235f, 0.4118f, 0.1176f};
}

void MapPart::Describe(Fields& fields)
{
    fields.Required("bounds", Bounds);
    fields.Data("animationZoomTarget", _animationZoomTarget);
    fields.Data("clip", _clip);
    fields.Data("animation", _animation);
    fields.Required("body", _body);
    fields.Data("disableBodyOnAwake", _disableBodyOnAwake);
}

void MapPart::Awake()
{
    if (_disableBodyOnAwake)
        _body->SetActive(false);
}

Task<> MapPart::ActivatePartWithAnimation()
{
    PlayClip();
    // The task ends after the clip's length, so a caller can await the opening.
    co_await Delay(_clip->Length());
}

void MapPart::ActivatePartInstant()
{
    PlayClip();
    // Play comes first, so that the time is set on this clip.
    _animation->SetTime(_clip->Length());
}

void MapPart::PlayClip()
{
    // Describe does not require these two, so a part that is never opened can do without them.
    if (!_clip || !_animation)
        throw std::logic_error("the map part " + Object().Name() + " has no opening clip");
    _animation->Play(*_clip);
}

void MapPart::DrawWireShapes(WireShapes& shapes) const
{
    shapes.Box(Bounds, BoundsColor);
}

}
