#pragma once

#include "Engine/Ui/Image.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"

namespace Game::Scripts::Utils::UserInterface {

/// A picture that shows and hides. It drives the Image on its own object unless `image` names another.
class UIImage : public UIElement {
public:
    void Describe(Fields& fields) override;

    Engine::Image& Image() const;
    void SetSprite(const Sprite* sprite) { Image().SetSprite(sprite); }
    void SetColor(Color color) { Image().SetColor(color); }

private:
    mutable Ref<Engine::Image> _image;
};

}
