/*
 * Holds what the movements have in common: the destination, the base speed, the named speed
 * factors and the fading of a push. The setters only store values, which a subclass turns into a
 * velocity in its update. Each change to the factors rebuilds their product, so that reading the
 * total costs nothing.
 */
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Units::Components::Movements {

namespace {

constexpr float PushSmoothTime = 0.05f;
// A squared length, so a push counts as spent below a length of 0.00001.
constexpr float SpentPushSquared = 1e-10f;

}

void UnitMovement::Describe(Fields& fields)
{
    fields.Data("movementSpeed", _movementSpeed);
    fields.Data("enableLogging", _enableLogging);
}

void UnitMovement::InitializeComponent()
{
    // The factors and their product are reset together, as the product of no factors is 1. The
    // destination is kept.
    _movementSpeedMultipliers.clear();
    _totalSpeedMultiplier = 1;
    _velocity = {};
}

void UnitMovement::SetDestination(std::optional<Vec3> destination)
{
    if (_enableLogging)
        Log::Info("Destination set {}",
            destination ? fmt::format("({:.2f}, {:.2f}, {:.2f})", destination->x, destination->y, destination->z) : "");
    _destination = destination;
}

void UnitMovement::AddSpeedMultiplier(std::string_view key, float multiplier)
{
    const auto entry =
        std::ranges::find_if(_movementSpeedMultipliers, [key](const auto& factor) { return factor.first == key; });
    // One entry per key is kept, so adding the same factor twice does not apply it twice.
    if (entry == _movementSpeedMultipliers.end())
        _movementSpeedMultipliers.emplace_back(key, multiplier);
    else
        entry->second = multiplier;
    MultiplyFactors();
}

void UnitMovement::RemoveSpeedMultiplier(std::string_view key)
{
    // An unknown key leaves the factors as they are.
    std::erase_if(_movementSpeedMultipliers, [key](const auto& factor) { return factor.first == key; });
    MultiplyFactors();
}

void UnitMovement::MultiplyFactors()
{
    // The product is built from scratch, not divided, so a factor of 0 can be taken out again.
    // Factors 0.5 and 1.2 give 0.6, and without the first the total is 1.2.
    _totalSpeedMultiplier = 1;
    for (const auto& [key, multiplier] : _movementSpeedMultipliers)
        _totalSpeedMultiplier *= multiplier;
}

Vec3 UnitMovement::Faded(Vec3 pushVelocity)
{
    // Smoothing only creeps towards zero, so a tiny rest is cut off here to end the push.
    if (SquaredLength(pushVelocity) < SpentPushSquared)
        return {};
    // The smoothing keeps no state: each step starts from the push itself as its rate of change.
    Vec3 rate = pushVelocity;
    return SmoothDamp(pushVelocity, Vec3(), rate, PushSmoothTime, Time::Delta());
}

}
