#pragma once

#include "Engine/Async/Task.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/IDamageable.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"

#include <array>
#include <optional>
#include <string_view>

namespace Game::Scripts::Utils::UserInterface {
class UIBar;
}
namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}
namespace Game::Scripts::Gameplay::Units {
class UnitSimpleBuffs;
}

namespace Game::Scripts::Gameplay::Units::Components::Healths {

/// Decides how much of a hit lands, keeps the unit's health and drives its bar.
/// Data: `maxHealth`, `regenerationSpeed`; for a bar of its own `healthDisplay`, `makeBarFollowSelf`, `hideIfFull`
/// and `healthBarHeightOffset`.
class UnitHealth : public UnitComponent, public IDamageable {
public:
    void Describe(Fields& fields) override;
    void InitializeComponent() override;
    void UpdateComponent(float deltaTime) override;
    /// Hides the bar and then destroys it.
    void DisposeComponent() override;

    SceneObject& Transform() const override { return Object(); }
    bool CanBeCriticallyStruck() const override { return _canBeCriticallyStruck; }
    void DealDamage(float damage, EDamageType damageType) override;

    float CurrentHealth() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    /// Game time.
    float LastTimeTookDamage() const { return _lastTimeTookDamage; }

    /// It also revives.
    void RestoreHealth(float amount);
    void SetMaxAndCurrentHealth(float health);
    /// The current health grows by as much as the maximum.
    void IncreaseMaxHealth(float multiplier);
    void GiveSecondWind() { ++_secondWinds; }
    bool HasSecondWind() const { return _secondWinds > 0; }
    /// `amount` is the share that is blocked. It replaces an earlier one of the type.
    void AddImmunity(EDamageType damageType, float amount);
    void RemoveImmunity(EDamageType damageType);
    /// There is one multiplier: the key only names the caller, and the last call wins.
    void SetDamageMultiplier(std::string_view /*key*/, float multiplier) { _incomingDamageMultiplier = multiplier; }
    void ToggleInvincibility(bool enable) { _isInvincible = enable; }
    void SetRegenerationSpeed(float regenerationSpeed) { _regenerationSpeed = regenerationSpeed; }
    /// The unit keeps the table for as long as it lives. "Evasion" is a percentage; "HeavyVest" and "Helmet" are
    /// plain factors on incoming damage.
    void SetSimpleBuffs(const UnitSimpleBuffs& buffs) { _simpleBuffs = &buffs; }
    void SetCanBeCriticallyStruck(bool canBeCriticallyStruck) { _canBeCriticallyStruck = canBeCriticallyStruck; }
    void SetDisplay(UIBar& healthDisplay, bool makeBarFollowSelf, bool hideIfFull, float heightOffset);

    Event<> SecondWindConsumed;

private:
    /// None when the hit is ignored.
    std::optional<float> LandedDamage(float damage, EDamageType damageType) const;
    void UseSecondWind();
    Task<> EndInvincibilityLater();
    void ShowBar(bool show);
    void PlaceBar();
    void UpdateHealthDisplay();

    IGameTimeProvider* _gameTimeProvider = nullptr;
    float _maxHealth = 1;
    float _health = 0;
    float _regenerationSpeed = 0; ///< Health a second.
    float _incomingDamageMultiplier = 1;
    float _lastTimeTookDamage = 0;
    bool _canBeCriticallyStruck = false;
    bool _isInvincible = false;
    int _secondWinds = 0;
    const UnitSimpleBuffs* _simpleBuffs = nullptr;
    std::array<std::optional<float>, EnumNames(EDamageType{}).size()> _immunities;

    Ref<UIBar> _healthDisplay;
    std::optional<bool> _isBarWanted; ///< What the bar was last told, so that an animation is not begun twice.
    bool _makeBarFollowSelf = false;
    bool _hideIfFull = false;
    float _healthBarHeightOffset = 0;
};

}
