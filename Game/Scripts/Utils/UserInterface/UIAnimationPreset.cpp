/*
 * Fills both tweens from data; UIElementAnimation uses each where an element's own does not
 * animate.
 */
#include "Game/Scripts/Utils/UserInterface/UIAnimationPreset.h"

namespace Game::Scripts::Utils::UserInterface {

void UIAnimationPreset::Describe(Fields& fields)
{
    fields.Data("scale", Scale);
    fields.Data("alpha", Alpha);
}

}
