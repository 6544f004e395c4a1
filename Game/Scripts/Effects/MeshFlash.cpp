/*
 * Fades the emission colour from white to black in 0.3 seconds; black emits nothing, so the glow
 * is gone at the end.
 */
#include "Game/Scripts/Effects/MeshFlash.h"

#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Tween/Tween.h"

namespace Game::Scripts::Effects {

void MeshFlash::Flash(MeshRenderer& flashRenderer)
{
    constexpr float FadeTime = 0.3f;
    Tween(Colors::White, Colors::Black, FadeTime).Play(flashRenderer, [&flashRenderer](Color color) {
        flashRenderer.SetColor("_Emission", color);
    });
}

}
