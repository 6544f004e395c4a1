/*
 * Runs the player's gun from the readiness check to the single projectile. TryAttack starts
 * SimpleAttack, a coroutine that waits a moment, checks the target again, takes one aim and fires
 * its volleys with it. Volleys use up the magazine and set the time of the next shot;
 * UpdateComponent refills the magazine once it is empty. Equipping needs the player unit from
 * InitializeComponent, because buffs change the capacity, and attacking also needs the model from
 * SetUnitModel.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Effects/PlayerAttackRangeDisplay.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IDamageOverrideReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IPenetrationCapable.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IPositionReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IPushPowerOverrideReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IRicochetCapable.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponStatusDisplay.h"
#include "Game/Scripts/Gameplay/Units/EnemyLife.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponsConfig.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

namespace {

constexpr const char* SaveKey = "Weapon";
constexpr float SightDistance = 10;
constexpr float LeadTime = 0.05f;
constexpr float VolleySpacing = 0.1f;
constexpr float ShakeTime = 0.15f;
constexpr int ShakeFrequency = 2;
constexpr float KnockbackPower = 5;
constexpr int RangeRingPoints = 40;

}

void PlayerSpecializedAttack::Describe(Fields& fields)
{
    fields.Inject(_weaponStatusDisplay);
    fields.Inject(_camera);
    fields.Inject(_soundPlayer);
    fields.Inject(_attackRangeDisplay);
    fields.Inject(_saveLoad);
    fields.Inject(_weaponsConfig);
    fields.Required("objectsMask", _objectsMask);
}

void PlayerSpecializedAttack::InitializeComponent()
{
    _playerUnit = GetComponent<PlayerUnit>();
}

void PlayerSpecializedAttack::SetUnitModel(PlayerModel& playerModel)
{
    _playerModel = playerModel;
}

void PlayerSpecializedAttack::EquipWeapon(const WeaponConfig& weapon)
{
    // Must come first, because MagazineCapacity reads the current weapon.
    _currentWeapon = &weapon;
    _bulletsLeftInMagazine = MagazineCapacity();
    _timeSpentInReload = 0;
    _weaponStatusDisplay->Show().Detach();
    // Set on the dealer held now; a dealer that is set later does not get this push until the next
    // equip.
    _damageDealer->SetPushPower(weapon.PushBack);
    _attackRangeDisplay->SetCircleParams(weapon.AttackDistance, RangeRingPoints);
    _attackRangeDisplay->SetFollowTarget(Object());
    WeaponChanged.Raise();
}

void PlayerSpecializedAttack::UpdateComponent(float deltaTime)
{
    // Only an empty magazine is refilled; a partly used one stays as it is.
    if (!_currentWeapon || _bulletsLeftInMagazine > 0)
        return;
    if (!_currentWeapon->HasReload) {
        _bulletsLeftInMagazine = _currentWeapon->MagazineSize;
        return;
    }

    // Zero means that no reload is running yet, so the sound and the animation start once per
    // reload.
    if (_timeSpentInReload == 0) {
        _soundPlayer->PlaySound(_currentWeapon->ReloadSoundKey, ESoundSource::Gameplay);
        _playerModel->SetTrigger("Reload");
    }
    _timeSpentInReload += deltaTime;
    if (_timeSpentInReload > ReloadDuration()) {
        _timeSpentInReload = 0;
        _bulletsLeftInMagazine = MagazineCapacity();
    }
}

void PlayerSpecializedAttack::UpdateWeaponStatusDisplay()
{
    // Needs an equipped weapon. A reload that has run 0.5 of 2 seconds shows as 0.25, and a weapon
    // without reload shows as full.
    if (_currentWeapon->HasReload)
        _weaponStatusDisplay->UpdateInfo(
            _currentWeapon->Icon, _bulletsLeftInMagazine, MagazineCapacity(), _timeSpentInReload / ReloadDuration());
    else
        _weaponStatusDisplay->UpdateInfo(_currentWeapon->Icon, 1, 1, 1);
}

void PlayerSpecializedAttack::TryAttack(Unit& attackTarget)
{
    // The weapon test must stay ahead of IsMagazineEmpty, which reads the weapon. The ray is cast
    // only once all of this holds.
    const bool isReady = _currentWeapon && Time::Now() >= _nextShotTime && !IsMagazineEmpty() && !_isPerformingAttack;
    if (isReady && HasLineOfSight(attackTarget))
        SimpleAttack(attackTarget).Detach();
}

Task<> PlayerSpecializedAttack::SimpleAttack(Ref<Unit> attackTarget)
{
    _isPerformingAttack = true;
    // Clears the flag on every way out, including the early returns; otherwise the gun would stay
    // blocked.
    const ScopeExit finish([this] { _isPerformingAttack = false; });

    // Taken before the wait, so that an enemy reused from its pool in the meantime is not mistaken
    // for the old target.
    const EnemyLife targetLife = EnemyLife::Of(*attackTarget);
    co_await Delay(LeadTime);
    // An enemy that has gone back to its pool is as gone as a destroyed one.
    if (!attackTarget || !attackTarget->Object().IsActive() || targetLife.IsSuperseded())
        co_return;

    PlayShotEffects();
    const Aim aim = TakeAim(*attackTarget);
    Vec3 targetPosition;
    // A _multishot of 0 gives one volley and 2 gives three. The wait also follows the last volley,
    // so the next attack cannot start within it.
    for (int volley = 0; volley <= _multishot; ++volley) {
        // If the target is destroyed between volleys, the rest go to its last known position.
        if (attackTarget)
            targetPosition = attackTarget->Position();
        FireVolley(aim, targetPosition);
        if (IsMagazineEmpty())
            co_return;
        co_await Delay(VolleySpacing);
    }
}

void PlayerSpecializedAttack::Save()
{
    // Needs an equipped weapon. Only the name is kept, so loading gives a full magazine.
    _saveLoad->Save(SaveKey, _currentWeapon->AssetName());
}

void PlayerSpecializedAttack::Load()
{
    const auto name = _saveLoad->LoadOrDefault<std::string>(SaveKey, "");
    if (name.empty())
        return;
    const auto& pool = _weaponsConfig->WeaponConfigPool;
    // The pool holds pointers, and the search calls AssetName through each. A name that is not
    // found leaves the current weapon in place.
    const auto weapon = std::ranges::find(pool, name, &WeaponConfig::AssetName);
    if (weapon == pool.end())
        Log::Warning("Could not find weapon configs with name {}", name);
    else
        EquipWeapon(**weapon);
}

void PlayerSpecializedAttack::ResetSave()
{
    _saveLoad->Delete(SaveKey);
}

const UnitSimpleBuffs& PlayerSpecializedAttack::Buffs() const
{
    return _playerUnit->SimpleBuffs();
}

int PlayerSpecializedAttack::MagazineCapacity() const
{
    // The cast drops the fraction: a size of 7 with a multiplier of 1.5 gives 10. A buff gained
    // between reloads raises the capacity at once, but the bullets only at the next refill.
    return static_cast<int>(static_cast<float>(_currentWeapon->MagazineSize)
        * Buffs().GetMultiplierFromPercentageValue("MagazineExtension"));
}

float PlayerSpecializedAttack::ReloadDuration() const
{
    // 2 seconds with multipliers of 1.25 and 2 become 0.8. It is worked out anew on each call, so
    // a change counts even during a reload.
    return _currentWeapon->ReloadTime
        / (Buffs().GetMultiplierFromPercentageValue("ReloadSpeed") * _reloadSpeedMultiplier);
}

bool PlayerSpecializedAttack::IsMagazineEmpty() const
{
    // A weapon without reload never counts as empty, so its volleys go on even when the bullet
    // count is 0.
    return _currentWeapon->HasReload && _bulletsLeftInMagazine == 0;
}

bool PlayerSpecializedAttack::HasLineOfSight(const Unit& target) const
{
    const Vec3 origin = _playerModel->GetShootPoint();
    const std::optional<CastHit> hit = Service<PhysicsWorld>().Raycast(
        origin, target.Position() - origin, SightDistance, _objectsMask, ETriggerMode::Ignore);
    // Meeting nothing counts as clear, and so does meeting another enemy in front of the target.
    return !hit || hit->collider->GetComponent<EnemyUnit>();
}

PlayerSpecializedAttack::Aim PlayerSpecializedAttack::TakeAim(const Unit& target) const
{
    Aim aim;
    aim.shootPoint = _playerModel->GetShootPoint();
    aim.rotation = LookRotation(target.Position() - aim.shootPoint);
    aim.ricochets = Buffs().ValueOr("Ricochet", 0);
    aim.damageFactor = Buffs().ValueOr("FirstStoryUnkillableDamageMultiplier", 1);
    // Multipliers of 1.5 and 2 on top of a buff value of 1 give 3. The result is fixed for the
    // whole attack.
    for (const auto& [key, multiplier] : _attackMultipliers)
        aim.damageFactor *= multiplier;
    return aim;
}

void PlayerSpecializedAttack::PlayShotEffects()
{
    if (_currentWeapon->ShakeAmount > 0)
        _camera->Shake(_currentWeapon->ShakeAmount, ShakeTime, ShakeFrequency);
    _soundPlayer->PlaySound(_currentWeapon->ShootSoundKey, ESoundSource::Gameplay);
    _playerModel->PlayMuzzle();
    _playerModel->SetTrigger("Shoot");
}

void PlayerSpecializedAttack::FireVolley(const Aim& aim, Vec3 targetPosition)
{
    // Each volley sets this again, so the pause counts from the last one. An attack time of 0.5
    // with a multiplier of 1.25 gives 0.4 seconds.
    _nextShotTime = Time::Now() + _currentWeapon->AttackTime / Buffs().GetMultiplierFromPercentageValue("AttackSpeed");
    // 1.2 projectiles per shot round up to 2, and one extra makes 3.
    const int projectiles = static_cast<int>(std::ceil(_currentWeapon->ProjectilesPerShot)) + _multibullet;
    for (int i = 0; i < projectiles; ++i)
        FireProjectile(aim, targetPosition);
    // A volley costs one bullet however many projectiles it has. The floor at 0 matters for
    // weapons without reload, which may fire on with none left.
    _bulletsLeftInMagazine = std::max(_bulletsLeftInMagazine - 1, 0);
}

void PlayerSpecializedAttack::FireProjectile(const Aim& aim, Vec3 targetPosition)
{
    // The spread is the full width: 10 gives a yaw from -5 to 5.
    const float yaw = Random().Range(-_currentWeapon->AttackSpread / 2, _currentWeapon->AttackSpread / 2);
    // Rolled for each projectile, so one volley can mix those that knock back with those that do
    // not.
    const bool knocksBack = Random().Value() < Buffs().Normalize01PercentageValue("Knockback");
    SceneObject& projectile = _currentWeapon->ProjectileTemplate.Instantiate(aim.shootPoint, aim.rotation * Yaw(yaw));

    // Each role is optional, and a template without it simply skips that step. The position is
    // fresh for each volley, though the rotation stays that of the first aim.
    if (auto* receiver = projectile.GetComponent<IPositionReceiver>())
        receiver->ReceivePosition(targetPosition);
    if (auto* receiver = projectile.GetComponent<IDamageOverrideReceiver>())
        receiver->OverrideDamage(aim.damageFactor * _currentWeapon->AttackDamage);
    if (auto* receiver = projectile.GetComponent<IPushPowerOverrideReceiver>(); receiver && knocksBack)
        receiver->OverridePushPower(KnockbackPower);
    // At 0 the projectile keeps the count of its own template.
    if (auto* capable = projectile.GetComponent<IPenetrationCapable>(); capable && _penetrationValue > 0)
        capable->SetPenetrationCount(_penetrationValue);
    if (auto* capable = projectile.GetComponent<IRicochetCapable>(); capable && aim.ricochets > 0)
        capable->SetRicochetCount(static_cast<int>(aim.ricochets));
    _damageDealer->HandTo(projectile);
}

}
