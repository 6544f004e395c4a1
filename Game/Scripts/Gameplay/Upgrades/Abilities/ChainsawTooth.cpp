/*
 * Fades a blade by one alpha value, which sets both the dithering of its renderers and whether its
 * particles play.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/ChainsawTooth.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr float SparkThreshold = 0.5f;

}

void ChainsawTooth::Describe(Fields& fields)
{
    TriggerDamageDealer::Describe(fields);
    fields.Data("ditherRenderers", _ditherRenderers);
    fields.Data("particles", _particles);
}

void ChainsawTooth::SetAlpha(float alpha)
{
    // The shader value runs the other way: alpha 0.75 gives a dither of 0.25.
    for (const Ref<MeshRenderer>& renderer : _ditherRenderers)
        renderer->SetFloat("_Dither", 1 - alpha);
    for (const Ref<ParticleSystem>& particles : _particles) {
        // Asking IsPlaying first avoids restarting the sparks on every call. At exactly 0.5
        // neither branch applies and they stay as they are.
        if (alpha > SparkThreshold && !particles->IsPlaying())
            particles->Play();
        else if (alpha < SparkThreshold && particles->IsPlaying())
            particles->Stop();
    }
}

}
