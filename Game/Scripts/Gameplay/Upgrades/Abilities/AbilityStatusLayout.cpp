/*
 * Rebuilds a row of ability icons from scratch on each call: all icons go back to the pool, then
 * one is taken for each ability and filled with its small icon, stacks and texts.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusLayout.h"

#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void AbilityStatusLayout::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Required("abilityStatusIcons", _abilityStatusIcons);
    fields.Data("emptyNote", _emptyNote);
}

void AbilityStatusLayout::UpdateDisplay(const std::vector<const Ability*>& abilities)
{
    // The note is optional, hence the test.
    if (_emptyNote)
        _emptyNote->SetActive(abilities.empty());
    _abilityStatusIcons.ReleaseAllActiveUnderParent();
    for (const Ability* ability : abilities) {
        AbilityStatusDisplay& icon = _abilityStatusIcons.Get();
        // Keeps the row in list order whichever icon the pool returns.
        icon.Object().SetAsLastSibling();
        icon.SetStatus(ability->MiniIcon, 1, ability->Stacks);
        icon.SetTexts(ability->GetName(), ability->GetDescription());
    }
}

}
