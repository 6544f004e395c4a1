#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitComponent.h"
#include "Game/Scripts/Integrations/Saves/ISaveResetable.h"

#include <map>
#include <string>

namespace Game::Scripts::Camerawork {
class CameraFollowWithOffset;
}
namespace Game::Scripts::Effects {
class PlayerAttackRangeDisplay;
}
namespace Game::Scripts::Integrations::Saves {
class ISaveLoad;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}
namespace Game::Scripts::Gameplay::Upgrades {
class WeaponsConfig;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}
namespace Game::Scripts::Gameplay::Units::Components {
class PlayerModel;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

class WeaponStatusDisplay;

/// The player's gun: its magazine and reload, its upgrades, and the volleys of an attack.
class PlayerSpecializedAttack final : public UnitComponent, public ICustomDamageDealerReceiver, public ISaveResetable {
public:
    void Describe(Fields& fields) override;
    void InitializeComponent() override;
    /// Reloads.
    void UpdateComponent(float deltaTime) override;

    /// Null until the first equip.
    const WeaponConfig* CurrentWeapon() const { return _currentWeapon; }
    int BulletsLeftInMagazine() const { return _bulletsLeftInMagazine; }
    void EquipWeapon(const WeaponConfig& weapon);

    /// Attacks if the gun is ready and no obstacle is in the way.
    void TryAttack(Unit& attackTarget);
    /// One attack, without those checks.
    Task<> SimpleAttack(Ref<Unit> attackTarget);
    void UpdateWeaponStatusDisplay();

    void AddMultishot(int addValue) { _multishot += addValue; }
    void AddMultibullet(int addValue) { _multibullet += addValue; }
    void SetPenetration(int penetrationValue) { _penetrationValue = penetrationValue; }
    /// How many times faster the reload runs. It replaces the last value.
    void ApplyReloadSpeedMultiplier(float reloadMultiplier) { _reloadSpeedMultiplier = reloadMultiplier; }
    /// The multipliers of all keys together scale the weapon's damage.
    void AddAttackMultiplier(const std::string& key, float multiplier) { _attackMultipliers[key] = multiplier; }

    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }
    void SetUnitModel(PlayerModel& playerModel);

    void Save();
    void Load();
    void ResetSave() override;

    /// Raised after every equip.
    Event<> WeaponChanged;

private:
    /// What stays the same through all volleys of an attack.
    struct Aim {
        Vec3 shootPoint;
        Quat rotation;
        float damageFactor = 1;
        float ricochets = 0;
    };

    const UnitSimpleBuffs& Buffs() const;
    int MagazineCapacity() const;
    float ReloadDuration() const;
    bool IsMagazineEmpty() const;
    bool HasLineOfSight(const Unit& target) const;
    Aim TakeAim(const Unit& target) const;
    void PlayShotEffects();
    void FireVolley(const Aim& aim, Vec3 targetPosition);
    void FireProjectile(const Aim& aim, Vec3 targetPosition);

    Ref<WeaponStatusDisplay> _weaponStatusDisplay;
    Ref<CameraFollowWithOffset> _camera;
    ISoundPlayer* _soundPlayer = nullptr;
    Ref<PlayerAttackRangeDisplay> _attackRangeDisplay;
    ISaveLoad* _saveLoad = nullptr;
    const WeaponsConfig* _weaponsConfig = nullptr;
    LayerMask _objectsMask; ///< What the line of sight can meet.

    const WeaponConfig* _currentWeapon = nullptr;
    std::map<std::string, float> _attackMultipliers;
    float _nextShotTime = 0; ///< Scaled time.
    float _reloadSpeedMultiplier = 1;
    int _penetrationValue = 0;
    int _multishot = 0;           ///< Extra volleys of an attack.
    int _multibullet = 0;         ///< Extra projectiles of a volley.
    float _timeSpentInReload = 0; ///< Game seconds; 0 when no reload runs.
    int _bulletsLeftInMagazine = 0;
    bool _isPerformingAttack = false;
    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
    Ref<PlayerUnit> _playerUnit;
    Ref<PlayerModel> _playerModel;
};

}
