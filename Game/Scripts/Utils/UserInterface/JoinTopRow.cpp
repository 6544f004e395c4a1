/*
 * Recomputes the bar's place every frame from the widths of canvas and bar, so a resized window
 * moves it into the row or back to the position saved in Awake.
 */
#include "Game/Scripts/Utils/UserInterface/JoinTopRow.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Game::Scripts::Utils::UserInterface {

void JoinTopRow::Describe(Fields& fields)
{
    fields.Required("rowY", _rowY);
    fields.Required("keepFree", _keepFree);
}

void JoinTopRow::Awake()
{
    _ownPosition = RectTransform::Of(Object()).AnchoredPosition();
}

void JoinTopRow::LateUpdate()
{
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    RectTransform& bar = RectTransform::Of(Object());
    // With a canvas of 1000, a bar of 400 and _keepFree of (100, 50), slack is 300 and x may run
    // from -200 to 250.
    const float slack = (RectTransform::Of(canvas->Object()).Size().x - bar.Size().x) / 2;
    const float leftmost = _keepFree.x - slack;
    const float rightmost = slack - _keepFree.y;
    const bool fits = leftmost <= rightmost;
    bar.SetAnchoredPosition(fits ? Vec2(std::clamp(_ownPosition.x, leftmost, rightmost), _rowY) : _ownPosition);
}

}
