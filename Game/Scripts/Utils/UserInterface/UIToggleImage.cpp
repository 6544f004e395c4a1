/*
 * Each toggle sets sprite and flag together. Until the first one the flag says off, whatever the
 * Image shows.
 */
#include "Game/Scripts/Utils/UserInterface/UIToggleImage.h"

#include "Engine/Rendering/Sprite.h"

namespace Game::Scripts::Utils::UserInterface {

void UIToggleImage::Describe(Fields& fields)
{
    UIImage::Describe(fields);
    fields.Required("on", _on);
    fields.Required("off", _off);
}

void UIToggleImage::ToggleOn()
{
    SetSprite(_on);
    _isOn = true;
}

void UIToggleImage::ToggleOff()
{
    SetSprite(_off);
    _isOn = false;
}

}
