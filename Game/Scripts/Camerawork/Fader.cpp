#include "Game/Scripts/Camerawork/Fader.h"

#include "Engine/Assets/Fields.h"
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
    // An overtaken fade runs on unseen: stopping it would cancel the flow that awaits it.
    const auto write = [this, fade = ++_fadeCount](float alpha) {
        if (fade == _fadeCount)
            _canvasGroup->SetAlpha(alpha);
    };
    return Tween(from, to, seconds).Play(*this, write).AsTask();
}

}
