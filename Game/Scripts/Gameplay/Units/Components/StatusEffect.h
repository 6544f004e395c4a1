#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units {
class Unit;
}

namespace Game::Scripts::Gameplay::Units::Components {

/// What all the effects on one unit are told.
struct StatusEffectContext {
    float DeltaTime = 0;
    Ref<Units::Unit> Unit;
};

/// Something that acts on a unit for a while. It counts its own time down, and is removed once that has run out.
class StatusEffect {
public:
    explicit StatusEffect(float timeLeft)
        : TimeLeft(timeLeft)
    {
    }
    virtual ~StatusEffect() = default;

    virtual void OnApply(const StatusEffectContext& context) = 0;
    virtual void OnUpdate(const StatusEffectContext& context) = 0;
    virtual void OnRemove(const StatusEffectContext& context) = 0;

    float TimeLeft; ///< Game seconds.
};

}
