/*
 * Declares a component that is stepped by its owner through UpdateChainsaw and has no Update of
 * its own. The follow target must be set before the first round, since placing the teeth reads it.
 */
#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/ChainsawTooth.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"

#include <optional>
#include <vector>

namespace Game::Scripts::Sounds {
class ISoundPlayer;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// Blades that swing out, circle a target, draw back and rest. The first round comes at once, later ones in combat.
class Chainsaw final : public Component, public ICustomDamageDealerReceiver {
public:
    void Describe(Fields& fields) override;

    void SetFollowTarget(SceneObject& target) { _target = target; }
    /// The number of blades.
    void SetLevel(int level) { _level = level; }
    // Kept as a pointer, so the dealer must outlive its use here. Teeth receive it when they leave
    // the pool; those already circling keep the one they had.
    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }
    void UpdateChainsaw(float deltaTime, bool isActiveCombat);

private:
    void Start() override;

    void Rest(bool isActiveCombat);
    void AddMissingTeeth();
    void PlaceTeeth(float time);

    ISoundPlayer* _soundPlayer = nullptr;
    ParentedTemplatePool<ChainsawTooth> _toothsPool;
    float _restTime = 0;
    float _activeTime = 0;
    float _targetFlyRadius = 0;

    std::vector<Ref<ChainsawTooth>> _activeTooths;
    // Both timestamps are readings of _currentTime, not of the game clock.
    float _activationTimestamp = 0;
    float _restBeginTimestamp = 0;
    bool _isActive = false;
    float _currentTime = 0;
    Ref<SceneObject> _target;
    int _level = 0;
    // Starts at a shared empty dealer, so it can be dereferenced before one is set.
    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
    // Unset until the first update, which tells "not known yet" from "no combat".
    std::optional<bool> _isActiveCombatLastFrame;
    bool _playedAtLeastOnce = false;
};

}
