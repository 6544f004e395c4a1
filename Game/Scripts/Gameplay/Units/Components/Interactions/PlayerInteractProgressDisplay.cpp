/*
 * Keeps the bar over the player by projecting his position plus an offset into the camera's view
 * at each late update.
 */
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PlayerInteractProgressDisplay.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/RectTransform.h"
#include "Game/Scripts/Camerawork/ICameraProvider.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Units::Components::Interactions {

void PlayerInteractProgressDisplay::Describe(Fields& fields)
{
    UIBar::Describe(fields);
    fields.Inject(_cameraProvider);
    fields.Inject(_playerUnit);
    fields.Data("offset", _offset);
    fields.Required("base", _base);
}

void PlayerInteractProgressDisplay::LateUpdate()
{
    // Viewport coordinates and anchors both run from 0 to 1, so no screen size is needed: the
    // middle of the view gives (0.5, 0.5).
    _base->SetAnchors(Vec2(_cameraProvider->Camera().WorldToViewportPoint(_playerUnit->Position() + _offset)));
    // Any offset left from the anchors would shift the bar off the projected point.
    _base->SetAnchoredPosition({});
}

}
