/*
 * Gives the player a weapon when the zone is full and records under a save key that it is gone.
 * Start shows the model that fits the weapon, then deactivates the object if the key says it was
 * taken. A completed hold equips the weapon and ends in the same MarkTaken.
 */
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PickupWeaponInteractionZone.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"

#include <algorithm>

namespace Game::Scripts::Gameplay::Units::Components::Interactions {

void WeaponTypeToModelPair::Describe(Fields& fields)
{
    fields.Required("type", Type);
    fields.Required("weapon", Weapon);
}

void PickupWeaponInteractionZone::Describe(Fields& fields)
{
    InteractionZone::Describe(fields);
    fields.Inject(_saveLoad);
    fields.Data("typeToModelPairs", _typeToModelPairs);
    fields.Required("weapon", _weapon);
    fields.Key("saveId", _saveId, "saveId");
    fields.Check(!_saveId.empty(), "saveId", "a save key");
}

void PickupWeaponInteractionZone::Start()
{
    ShowWeaponModel();
    if (_saveLoad->LoadOrDefault(_saveId, false))
        MarkTaken();
}

void PickupWeaponInteractionZone::AddProgress(PlayerUnit& interactor, float amount)
{
    InteractionZone::AddProgress(interactor, amount);
    // The base call may have emptied the zone because of an enemy, so fullness is tested only
    // after it.
    if (!IsFull())
        return;
    interactor.BlockInteractionsUntilPlayerMoves();
    // The progress stays full, so UpdateDisplay would keep the bar up. It has to be hidden
    // directly.
    ShowDisplay(false);
    interactor.Attack().EquipWeapon(*_weapon);
    MarkTaken();
}

void PickupWeaponInteractionZone::SetData(const WeaponConfig& weapon)
{
    _weapon = &weapon;
    ShowWeaponModel();
}

void PickupWeaponInteractionZone::Save()
{
    _saveLoad->Save(_saveId, true);
}

void PickupWeaponInteractionZone::ResetSave()
{
    // The object is not activated again here: only the next Start finds no entry and leaves it in
    // place.
    _saveLoad->Delete(_saveId);
}

void PickupWeaponInteractionZone::ShowWeaponModel()
{
    // All models are hidden first, so that one shown for an earlier weapon does not stay beside
    // the new one.
    for (const WeaponTypeToModelPair& pair : _typeToModelPairs)
        pair.Weapon->SetActive(false);
    const auto match = std::ranges::find(_typeToModelPairs, _weapon->Type, &WeaponTypeToModelPair::Type);
    // A type without a pair shows no model, and of several pairs with the same type only the first
    // is shown.
    if (match != _typeToModelPairs.end())
        match->Weapon->SetActive(true);
}

void PickupWeaponInteractionZone::MarkTaken()
{
    Object().SetActive(false);
    Save();
}

}
