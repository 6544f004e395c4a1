/*
 * Reads a gun's settings from data and rejects values that would make it unusable. The checks use
 * the members' current values, so each must come after the line that reads its field.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

void WeaponConfig::Describe(Fields& fields)
{
    fields.Key("name", Name, "text");
    fields.Key("description", Description, "text");
    fields.Required("icon", Icon);
    fields.Data("displayPowerNormalized", DisplayPowerNormalized);
    fields.Required("attackDistance", AttackDistance);
    fields.Check(AttackDistance > 0, "attackDistance", "a distance above 0");
    fields.Required("attackTime", AttackTime);
    fields.Required("attackDamage", AttackDamage);
    fields.Data("attackSpread", AttackSpread);
    fields.Data("pushBack", PushBack);
    fields.Data("projectilesPerShot", ProjectilesPerShot);
    fields.Required("projectileTemplate", ProjectileTemplate);
    fields.Data("shakeAmount", ShakeAmount);
    fields.Key("shootSoundKey", ShootSoundKey, "sound");
    fields.Key("reloadSoundKey", ReloadSoundKey, "sound");
    fields.Data("hasReload", HasReload);
    fields.Data("magazineSize", MagazineSize);
    // Applies also to a gun without a reload; the member's default of 1 passes.
    fields.Check(MagazineSize > 0, "magazineSize", "at least one volley");
    fields.Data("reloadTime", ReloadTime);
    // HasReload starts as true and ReloadTime as 0, so data must either give a time or turn
    // reloading off.
    fields.Check(!HasReload || ReloadTime > 0, "reloadTime", "a time above 0 for a weapon that reloads");
    fields.Required("modelType", Type);
}

}
