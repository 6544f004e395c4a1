#pragma once

#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Scripts::Gameplay::Units::Components::Movements {

/// Turns a destination, a facing and named speed factors into the velocity of the unit's body.
/// Data: `movementSpeed`, `enableLogging`.
class UnitMovement : public UnitComponent {
public:
    void Describe(Fields& fields) override;
    void InitializeComponent() override;

    virtual void WarpTo(Vec3 position, Quat rotation) = 0;

    std::optional<Vec3> Destination() const { return _destination; }
    /// None stops the unit.
    void SetDestination(std::optional<Vec3> destination);
    /// As the last update set it.
    Vec3 Velocity() const { return _velocity; }
    float MovementSpeed() const { return _movementSpeed; }
    void SetMovementSpeed(float movementSpeed) { _movementSpeed = movementSpeed; }
    /// Gives the direction to face.
    void RotateTo(Vec3 targetRotation) { _targetRotation = targetRotation; }

    /// Replaces an earlier factor of that key.
    void AddSpeedMultiplier(std::string_view key, float multiplier);
    void RemoveSpeedMultiplier(std::string_view key);
    float TotalSpeedMultiplier() const { return _totalSpeedMultiplier; }

protected:
    /// What is left of a push after this frame.
    static Vec3 Faded(Vec3 pushVelocity);

    std::optional<Vec3> _destination;
    Vec3 _velocity;
    Vec3 _targetRotation;

private:
    void MultiplyFactors();

    float _movementSpeed = 0;
    bool _enableLogging = false;
    std::vector<std::pair<std::string, float>> _movementSpeedMultipliers;
    float _totalSpeedMultiplier = 1;
};

}
