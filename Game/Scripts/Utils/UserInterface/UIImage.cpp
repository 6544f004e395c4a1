/*
 * Finds the Image on first use and keeps it; SetSprite and SetColor go through the same lookup.
 */
#include "Game/Scripts/Utils/UserInterface/UIImage.h"

#include "Game/Scripts/Utils/UserInterface/NamedOrOwn.h"

namespace Game::Scripts::Utils::UserInterface {

void UIImage::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Data("image", _image);
}

Engine::Image& UIImage::Image() const
{
    return NamedOrOwn(_image, *this);
}

}
