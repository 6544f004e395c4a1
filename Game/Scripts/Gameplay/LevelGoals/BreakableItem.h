/*
 * Declares a breakable whose life is counted in hits left, filled from _totalHits in Awake and
 * lowered by ReceiveDamage until the object is destroyed. SetDrop must come before the last hit to
 * have an effect, as the drop is looked up only when the item breaks.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/LevelGoals/IBreakable.h"

#include <string>
#include <vector>

namespace Engine {
class ClipPlayer;
class ParticleSystem;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}
namespace Game::Scripts::Utils::UserInterface {
class UIBar;
}

namespace Game::Scripts::Gameplay::LevelGoals {

/// A prop that is mined away hit by hit, showing a more battered stage as it goes.
class BreakableItem final : public Component, public IBreakable {
public:
    void Describe(Fields& fields) override;

    SceneObject& Transform() const override { return Object(); }
    void ReceiveDamage(bool& givePartsOnHit) override;
    bool CanGivePartsOnHit() const override { return _canGivePartsOnHit; }

    int TotalHits() const { return _totalHits; }
    int HitsLeft() const { return _hitsLeft; }
    // The first test covers an item destroyed in another way with hits to spare. Before Awake this
    // is true as well, since _hitsLeft starts at 0.
    bool IsDepleted() const { return !IsAlive() || _hitsLeft == 0; }

    /// What it leaves when destroyed, with a chance from 0 to 1.
    void SetDrop(Template<> drop, float chance);

    bool CanBeAttackedByZombie = false;
    std::vector<Ref<SceneObject>> VisualParts;

private:
    void Awake() override { _hitsLeft = _totalHits; }
    void Start() override;

    void Break();
    void ShowDamage();

    int _totalHits = 0;
    Ref<UIBar> _healthDisplay;
    Ref<ClipPlayer> _animation;
    Ref<ParticleSystem> _particleSystem;
    bool _canGivePartsOnHit = false;
    std::string _hitSound;
    Template<> _spawnOnKill;
    int _countEveryXHit = 1;
    ISoundPlayer* _soundPlayer = nullptr;
    // Blows since the last counted hit, from 0 to _countEveryXHit - 1 between calls.
    int _hitCounter = 0;
    int _hitsLeft = 0;
    Template<> _drop;
    float _dropChance = 0;
    bool _isBarShown = false;
};

}
