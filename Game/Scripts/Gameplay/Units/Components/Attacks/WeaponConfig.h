#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/Units/Components/EWeaponModel.h"

#include <string>

namespace Engine {
class Sprite;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// One of the player's guns. Saves know it by its AssetName.
class WeaponConfig final : public Config {
public:
    void Describe(Fields& fields) override;

    std::string AssetName() const { return Asset::Name(); }

    std::string Name;        ///< Text key.
    std::string Description; ///< Text key.
    const Sprite* Icon = nullptr;
    float DisplayPowerNormalized = 0; ///< A rating from 0 to 1.
    float AttackDistance = 0;
    float AttackTime = 0;   ///< Seconds from a volley to the next attack.
    float AttackDamage = 0; ///< Of each projectile.
    float AttackSpread = 0; ///< Degrees, from side to side.
    float PushBack = 0;
    float ProjectilesPerShot = 1; ///< Rounded up.
    Template<> ProjectileTemplate;
    float ShakeAmount = 0;
    std::string ShootSoundKey;
    std::string ReloadSoundKey;
    bool HasReload = true;
    int MagazineSize = 1; ///< Volleys.
    float ReloadTime = 0;
    EWeaponModel Type = EWeaponModel::None; ///< `modelType` in data, where `type` names the class.
};

}
