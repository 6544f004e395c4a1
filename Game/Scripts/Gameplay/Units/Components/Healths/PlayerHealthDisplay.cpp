/*
 * Extends the common bar with a number, an optional low-health warning and a place on the screen.
 * UnitHealth pushes the value and the text when health changes, while the place is worked out anew
 * in LateUpdate, after the frame's ordinary updates.
 */
#include "Game/Scripts/Gameplay/Units/Components/Healths/PlayerHealthDisplay.h"

#include "Engine/Rendering/Camera.h"
#include "Game/Scripts/Camerawork/ICameraProvider.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::Units::Components::Healths {

void PlayerHealthDisplay::Describe(Fields& fields)
{
    UIBar::Describe(fields);
    fields.Inject(_cameraProvider);
    fields.Required("heathAmount", _heathAmount);
    fields.Required("base", _base);
    fields.Data("offset", _offset);
    fields.Data("lowHealthWarning", _lowHealthWarning);
    fields.Data("lowHealth", _lowHealth);
}

void PlayerHealthDisplay::SetValue(float value)
{
    UIBar::SetValue(value);
    // This is decided anew with each value, so healing hides the warning again.
    if (_lowHealthWarning)
        _lowHealthWarning->SetActive(value <= _lowHealth);
}

void PlayerHealthDisplay::SetTextValue(const std::string& health)
{
    _heathAmount->SetText(health);
}

void PlayerHealthDisplay::LateUpdate()
{
    if (!_target)
        return;
    // Viewport points and anchors both run from 0 to 1, so no screen size is needed: a target in
    // the middle gives (0.5, 0.5).
    _base->SetAnchors(Vec2(_cameraProvider->Camera().WorldToViewportPoint(_target->Position() + _offset)));
    // With no offset left, the base sits exactly on its anchors.
    _base->SetAnchoredPosition({});
}

}
