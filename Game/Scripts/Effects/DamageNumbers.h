#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Scripts/Camerawork/ICameraProvider.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"

#include <vector>

namespace Game::Scripts::Effects {

/// Where numbers come to rest about their hits.
struct DamageNumberSpread {
    float scatter = 0.5f; ///< World units to either side and up or down.
    /// Resting points drawn for each number, of which the one farthest from the numbers in the air is taken, so that
    /// a crowd under rapid fire keeps its numbers apart. One is a plain random point.
    int candidates = 1;
};

/// Flies pooled numbers up from the points of hits, on the scaled clock.
class DamageNumbers final : public Owner {
public:
    static inline Color DefaultColor{1, 1, 1, 1};
    static inline Color IncreasedDamageColor{1, 55 / 255.0f, 2 / 255.0f, 1};
    static inline Color AbilityDamageColor{184 / 255.0f, 15 / 255.0f, 1, 1};

    DamageNumbers(
        ParentedTemplatePool<Text> pool, const ICameraProvider& cameraProvider, DamageNumberSpread spread = {});

    void Show(Vec3 position, std::string_view text, Color color);

private:
    struct Resting {
        Ref<Text> label;
        Vec3 point;
    };

    Vec3 PickRestingPoint(Vec3 position, Text& label);
    Task<> Fly(Ref<Text> label, Vec3 position, Vec3 rest, Color color);

    ParentedTemplatePool<Text> _textsFactory;
    const ICameraProvider& _cameraProvider;
    DamageNumberSpread _spread;
    std::vector<Resting> _inTheAir;
};

}
