/*
 * Keeps one pooled display for each active ability, in list order. UpdateAbilities first matches
 * the number of displays to the list, which makes the indexing below it valid, then refreshes them
 * all. Displays already in use are kept.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusDisplayWindow.h"

#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void AbilityStatusDisplayWindow::Describe(Fields& fields)
{
    fields.Required("displaysPool", _displaysPool);
}

void AbilityStatusDisplayWindow::UpdateAbilities(const std::vector<const Ability*>& activeAbilities)
{
    UpdateDisplayCount(activeAbilities.size());
    for (std::size_t i = 0; i < activeAbilities.size(); ++i) {
        const Ability& ability = *activeAbilities[i];
        // The 1 keeps the progress bar full.
        _activeDisplays[i]->SetStatus(ability.Icon, 1, ability.Stacks);
        _activeDisplays[i]->SetTexts(ability.GetName(), ability.GetDescription());
    }
}

void AbilityStatusDisplayWindow::UpdateDisplayCount(std::size_t count)
{
    for (; _activeDisplays.size() > count; _activeDisplays.pop_back())
        _displaysPool.Release(*_activeDisplays.back());
    // A display from the pool may sit anywhere among its siblings, so it is moved to the end to
    // follow the list's order.
    while (_activeDisplays.size() < count)
        _activeDisplays.emplace_back(_displaysPool.Get())->Object().SetAsLastSibling();
}

}
