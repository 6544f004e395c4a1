/*
 * Drives a canvas group's alpha with a tween; the alpha is stored only in the group, so Alpha()
 * also follows a running fade.
 */
#include "Game/Scripts/Camerawork/Fader.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Game::Scripts::Camerawork {

void Fader::Describe(Fields& fields)
{
    fields.Required("canvasGroup", _canvasGroup);
}

float Fader::Alpha() const
{
    return _canvasGroup->Alpha();
}

Task<> Fader::Fade(float from, float to, float seconds)
{
    co_await Tween(from, to, seconds).Play(*this, [this](float alpha) { _canvasGroup->SetAlpha(alpha); });
}

}
