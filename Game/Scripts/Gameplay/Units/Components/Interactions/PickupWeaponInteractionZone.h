/*
 * Declares the zone that hands over a weapon once, and the pairs from which its model is chosen.
 * The weapon's type selects the model, while the save key decides whether the object is still
 * there after Start.
 */
#pragma once

#include "Game/Scripts/Gameplay/Units/Components/EWeaponModel.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/InteractionZone.h"
#include "Game/Scripts/Integrations/Saves/ISaveResetable.h"
#include "Game/Scripts/Integrations/Saves/ISaveable.h"

#include <string>
#include <vector>

namespace Game::Scripts::Integrations::Saves {
class ISaveLoad;
}
namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class WeaponConfig;
}

namespace Game::Scripts::Gameplay::Units::Components::Interactions {

// Ties a weapon type to the scene object that is switched on for it.
struct WeaponTypeToModelPair {
    void Describe(Fields& fields);

    EWeaponModel Type = EWeaponModel::None;
    Ref<SceneObject> Weapon;
};

/// Hands the player a weapon, once: its object is then deactivated, in later launches too.
class PickupWeaponInteractionZone final : public InteractionZone, public ISaveResetable, public ISaveable {
public:
    void Describe(Fields& fields) override;
    void AddProgress(PlayerUnit& interactor, float amount) override;

    // Changes the weapon and its model together. Only the address is kept, so the config must
    // outlive the zone.
    void SetData(const WeaponConfig& weapon);

    const std::string& SaveId() const { return _saveId; }
    void Save() override;
    void ResetSave() override;

private:
    void Start() override;
    void ShowWeaponModel();
    void MarkTaken();

    ISaveLoad* _saveLoad = nullptr;
    std::vector<WeaponTypeToModelPair> _typeToModelPairs;
    // Must be set before Start, which reads its type to choose the model.
    const WeaponConfig* _weapon = nullptr;
    // Zones with the same key would count as taken together at their next Start.
    std::string _saveId;
};

}
