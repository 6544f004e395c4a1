/*
 * Keeps the label pool and the camera for numbers in flight, and offers the colours that callers
 * can pass to Show.
 */
#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Scripts/Camerawork/ICameraProvider.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"

namespace Game::Scripts::Effects {

/// Flies pooled numbers up from the points of hits, on the scaled clock.
class DamageNumbers final : public Owner {
public:
    // Also picks the outline: text in exactly this colour gets the dark one, any other a white
    // one.
    static inline Color DefaultColor{1, 1, 1, 1};
    static inline Color IncreasedDamageColor{1, 55 / 255.0f, 2 / 255.0f, 1};
    static inline Color AbilityDamageColor{184 / 255.0f, 15 / 255.0f, 1, 1};

    // The pool is taken over, but the camera provider is kept by reference and so must outlive
    // this object.
    DamageNumbers(ParentedTemplatePool<Text> pool, const ICameraProvider& cameraProvider);

    void Show(Vec3 position, std::string_view text, Color color);

private:
    Task<> Fly(Ref<Text> label, Vec3 position, Color color);

    ParentedTemplatePool<Text> _textsFactory;
    const ICameraProvider& _cameraProvider;
};

}
