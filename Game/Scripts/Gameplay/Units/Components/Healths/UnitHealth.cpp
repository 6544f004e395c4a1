/*
 * Holds a unit's health and keeps an optional bar in step with it. DealDamage asks LandedDamage
 * what is left of a hit, subtracts it, tells the listeners, and at zero either spends a second
 * wind or hides the bar. Changes of health end in UpdateHealthDisplay, which sets the bar's value
 * and, for bars that hide when full, its visibility. _isBarWanted remembers the last request to
 * ShowBar and is empty for a new bar, so that repeated requests do not restart an animation.
 */
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/NumberFormat.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/GameTimeDelay.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/PlayerHealthDisplay.h"
#include "Game/Scripts/Gameplay/Units/UnitSimpleBuffs.h"

namespace Game::Scripts::Gameplay::Units::Components::Healths {

namespace {

constexpr float SmallestUnblockedDamage = 0.01f;
constexpr float SmallestContactDamage = 1;
constexpr float SecondWindHealthShare = 0.1f;
constexpr float SecondWindInvincibility = 3; ///< Game seconds.
constexpr float EmptyBarValue = 0.1f;        ///< So that a living unit's bar never looks empty.

Task<> HideAndDestroy(Ref<UIBar> bar)
{
    // The task has its own reference to the bar, since the unit has already let go of it.
    bar->CancelAnimations();
    co_await bar->Hide(!bar->Object().IsActive());
    bar->Object().Destroy();
}

}

void UnitHealth::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Data("maxHealth", _maxHealth);
    fields.Check(_maxHealth > 0, "maxHealth", "a number above 0");
    fields.Data("regenerationSpeed", _regenerationSpeed);
    fields.Data("healthDisplay", _healthDisplay);
    fields.Data("makeBarFollowSelf", _makeBarFollowSelf);
    fields.Data("hideIfFull", _hideIfFull);
    fields.Data("healthBarHeightOffset", _healthBarHeightOffset);
}

void UnitHealth::InitializeComponent()
{
    _health = _maxHealth;
    _lastTimeTookDamage = 0;
}

void UnitHealth::UpdateComponent(float deltaTime)
{
    // Most bars of a crowd are hidden; one is placed again when it is shown.
    if (_isBarWanted != false)
        PlaceBar();
    // The test for health above zero keeps regeneration from reviving a dead unit.
    if (_regenerationSpeed > 0 && _health > 0)
        RestoreHealth(_regenerationSpeed * deltaTime);
}

void UnitHealth::DisposeComponent()
{
    // The exchange makes a second call harmless. The task is run for the bar and not for this
    // unit, which may go first.
    if (const Ref<UIBar> bar = std::exchange(_healthDisplay, nullptr))
        RunFor(*bar, HideAndDestroy(bar));
}

void UnitHealth::DealDamage(float damage, EDamageType damageType)
{
    const std::optional<float> applied = LandedDamage(damage, damageType);
    // A hit that did not land raises no event and does not count as the last damage taken.
    if (!applied)
        return;

    _health -= *applied;
    // Listeners run before health is cut off at zero and before a second wind, so 20 damage on 5
    // health lets them see -15.
    DamageTaken.Raise(*applied);
    _lastTimeTookDamage = _gameTimeProvider->TimeSinceStart();
    if (_health <= 0) {
        _health = 0;
        if (_secondWinds > 0)
            UseSecondWind();
        else
            ShowBar(false);
    }
    UpdateHealthDisplay();
}

std::optional<float> UnitHealth::LandedDamage(float damage, EDamageType damageType) const
{
    if (_health <= 0 || _isInvincible)
        return std::nullopt;
    if (_simpleBuffs && Random().Value() < _simpleBuffs->Normalize01PercentageValue("Evasion"))
        return std::nullopt;
    if (const std::optional<float> blocked = _immunities[static_cast<std::size_t>(damageType)]) {
        // The immunity is the share that is blocked: 0.75 turns 4 into 1. A full immunity leaves
        // 0, which does not land at all, not even as a contact.
        damage *= 1 - *blocked;
        if (damage < SmallestUnblockedDamage)
            return std::nullopt;
    }

    damage *= _incomingDamageMultiplier;
    // A missing buff counts as 1. The factors multiply, so 0.8 and 0.9 leave 0.72 of the damage.
    if (_simpleBuffs)
        damage *= _simpleBuffs->ValueOr("HeavyVest", 1) * _simpleBuffs->ValueOr("Helmet", 1);
    // The minimum comes last, so that no multiplier can push a contact below it.
    return damageType == EDamageType::Contact ? std::max(damage, SmallestContactDamage) : damage;
}

void UnitHealth::UseSecondWind()
{
    --_secondWinds;
    SecondWindConsumed.Raise();
    // Without this, the next hit could take the little health that is given back: 20 of a maximum
    // of 200.
    _isInvincible = true;
    _health = SecondWindHealthShare * _maxHealth;
    EndInvincibilityLater().Detach();
}

Task<> UnitHealth::EndInvincibilityLater()
{
    co_await GameTimeDelay(*_gameTimeProvider, SecondWindInvincibility);
    _isInvincible = false;
}

void UnitHealth::RestoreHealth(float amount)
{
    _health = std::min(_health + amount, _maxHealth);
    UpdateHealthDisplay();
    // UpdateHealthDisplay leaves the visibility of these bars alone, so one that was hidden at
    // death is brought back here.
    if (!_hideIfFull)
        ShowBar(true);
}

void UnitHealth::SetMaxAndCurrentHealth(float health)
{
    _maxHealth = _health = health;
    UpdateHealthDisplay();
}

void UnitHealth::IncreaseMaxHealth(float multiplier)
{
    const float maxHealth = _maxHealth * multiplier;
    // Both values grow by the same amount: 50 of 100 with a multiplier of 1.5 becomes 100 of 150.
    _health += maxHealth - _maxHealth;
    _maxHealth = maxHealth;
    UpdateHealthDisplay();
}

void UnitHealth::AddImmunity(EDamageType damageType, float amount)
{
    // A new amount replaces the old one for that type and is not added to it.
    _immunities[static_cast<std::size_t>(damageType)] = amount;
}

void UnitHealth::RemoveImmunity(EDamageType damageType)
{
    _immunities[static_cast<std::size_t>(damageType)].reset();
}

void UnitHealth::SetDisplay(UIBar& healthDisplay, bool makeBarFollowSelf, bool hideIfFull, float heightOffset)
{
    _healthDisplay = healthDisplay;
    // The last request concerned the former bar. Cleared, it lets ShowBar treat this one as new.
    _isBarWanted.reset();
    _makeBarFollowSelf = makeBarFollowSelf;
    _hideIfFull = hideIfFull;
    _healthBarHeightOffset = heightOffset;
    UpdateHealthDisplay();
    if (auto* playerDisplay = dynamic_cast<PlayerHealthDisplay*>(&healthDisplay))
        playerDisplay->SetFollow(Object());
}

void UnitHealth::ShowBar(bool show)
{
    if (!_healthDisplay)
        return;
    const std::optional<bool> wasWanted = std::exchange(_isBarWanted, show);
    const bool isActive = _healthDisplay->Object().IsActiveSelf();
    // An active bar whose last request was to hide is still fading out, so a request to show must
    // turn it round. In the same way, hiding is needless when the bar is inactive or already
    // fading.
    const bool isOnItsWay = show ? isActive && wasWanted != false : !isActive || wasWanted == false;
    if (isOnItsWay)
        return;

    // A hidden bar is not moved along with its unit, so its place may be out of date.
    PlaceBar();
    _healthDisplay->CancelAnimations();
    // A new bar that begins hidden is not seen to fade away.
    const bool skipAnimation = !show && _hideIfFull && !wasWanted.has_value();
    _healthDisplay->Show(show, skipAnimation).Detach();
}

void UnitHealth::PlaceBar()
{
    if (_makeBarFollowSelf && _healthDisplay)
        _healthDisplay->Object().SetPosition(Position() + Axis::Up * _healthBarHeightOffset);
}

void UnitHealth::UpdateHealthDisplay()
{
    if (!_healthDisplay)
        return;
    // The comparison is approximate, so that a rounding error does not keep a full bar on the
    // screen.
    if (_hideIfFull)
        ShowBar(_health > 0 && !Approximately(_health, _maxHealth));
    // Half health gives 0.1 + 0.9 * 0.5 = 0.55.
    _healthDisplay->SetValue(Lerp(EmptyBarValue, 1.0f, Clamp01(_health / _maxHealth)));
    if (auto* playerDisplay = dynamic_cast<PlayerHealthDisplay*>(_healthDisplay.Get()))
        playerDisplay->SetTextValue(FormatFixed(std::ceil(_health), 0));
}

}
