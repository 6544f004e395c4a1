/*
 * Compares its rectangle with the canvas each frame, so the scale returns to 1 once there is room
 * again.
 */
#include "Game/Scripts/Utils/UserInterface/ShrinkToScreenWidth.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Game::Scripts::Utils::UserInterface {

void ShrinkToScreenWidth::LateUpdate()
{
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    const float room = RectTransform::Of(canvas->Object()).Size().x;
    const float width = RectTransform::Of(Object()).Size().x;
    // A width of 1000 in a room of 800 gives 0.8.
    Object().SetLocalScale(Vec3(width > room ? room / width : 1));
}

}
