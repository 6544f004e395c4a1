/*
 * Reads and checks the settings of status effects, and rolls whether one is to be applied.
 */
#include "Game/Scripts/Gameplay/Units/Components/StatusEffectConfig.h"

#include "Engine/Math/Random.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Units::Components {

void StatusEffectConfig::Describe(Fields& fields)
{
    fields.Required("duration", Duration);
    fields.Check(Duration > 0, "duration", "a time above 0");
}

void StatusEffectWithChance::Describe(Fields& fields)
{
    fields.Data("config", _config);
    fields.Data("chance", _chance);
    fields.Check(_chance >= 0 && _chance <= 1, "chance", "a probability from 0 to 1");
}

bool StatusEffectWithChance::Roll() const
{
    // The config is tested first, so without one no random number is drawn. A chance of 0 never
    // passes, as the comparison is strict.
    return _config && Random().Value() < _chance;
}

}
