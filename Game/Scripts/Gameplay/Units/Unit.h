#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

#include <vector>

namespace Game::Scripts::Gameplay::Units::Components {
class PlayerModel;
}

namespace Game::Scripts::Gameplay::Units {

/// Anything that fights. It acts only when the UnitsLifetimeController steps it, and in turn steps the
/// UnitComponents of its object. Data: `health` and `movement` (paths, usually `.`), `unitSize`.
class Unit : public Component {
public:
    /// Also true for a missing or destroyed unit.
    static bool IsUnitDead(const Unit* unit);

    void Describe(Fields& fields) override;

    virtual bool GetIsValidAttackTarget() const = 0;
    virtual void InitializeUnit();
    virtual void UpdateUnit(float deltaTime);
    /// Deactivates the object, then disposes the components.
    virtual void DisposeUnit();
    virtual void OnDeath() { }

    UnitMovement& Movement() const { return *_movement; }
    UnitHealth& Health() const { return *_health; }
    /// The unit's radius.
    float UnitSize() const { return _unitSize; }
    void SetUnitRadius(float unitRadius) { _unitSize = unitRadius; }
    /// Null on every unit but the initialised player.
    Components::PlayerModel* PlayerModel() const { return _playerModel.Get(); }

    /// While set, the unit's update does nothing.
    bool LockForCutscene = false;

protected:
    Ref<Components::PlayerModel> _playerModel;
    /// One that is appended after initialisation is updated and disposed, but not initialised.
    std::vector<Ref<UnitComponent>> _unitComponents;

private:
    template <class Action>
    void ForEachUnitComponent(Action action)
    {
        for (std::size_t i = 0; i < _unitComponents.size(); ++i) {
            if (UnitComponent* component = _unitComponents[i].Get())
                action(*component);
        }
    }

    Ref<UnitMovement> _movement;
    Ref<UnitHealth> _health;
    float _unitSize = 0.5f;
};

}
