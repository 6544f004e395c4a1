/*
 * Offers a set of weapons and closes after one is taken or all are rejected. SetData refills the
 * cards and opens the window to input; Close shuts input off and hides it.
 */
#include "Game/Scripts/Gameplay/Upgrades/WeaponUnlockWindow.h"

#include "Engine/Ui/CanvasGroup.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponUnlockCard.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"

namespace Game::Scripts::Gameplay::Upgrades {

void WeaponUnlockWindow::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Required("cards", _cards);
    fields.Required("rejectButton", _rejectButton);
    fields.Required("header", _header);
    fields.Required("mainGroup", _mainGroup);
}

void WeaponUnlockWindow::Start()
{
    _rejectButton->SetCallback([this] { Close(); });
}

void WeaponUnlockWindow::SetData(
    const std::vector<const WeaponConfig*>& configs, const std::vector<std::function<void()>>& callbacks)
{
    // Every card is hidden first, so slots beyond the new configs stay hidden.
    for (const Ref<WeaponUnlockCard>& card : _cards)
        card->Hide(true).Detach();

    for (std::size_t i = 0; i < configs.size(); ++i) {
        // Throws std::out_of_range if there are more weapons than cards; the lookup in `callbacks`
        // does the same when that list is shorter.
        WeaponUnlockCard& card = *_cards.at(i);
        card.Object().SetAsLastSibling();
        card.SetData(*configs[i], [this, take = callbacks.at(i)] {
            take();
            Close();
        });
        card.Show().Detach();
    }

    _header->Show().Detach();
    _rejectButton->Show().Detach();
    _mainGroup->SetInteractable(true);
}

void WeaponUnlockWindow::Close()
{
    // Input goes off before the hide starts; SetData turns it back on.
    _mainGroup->SetInteractable(false);
    CancelAnimations();
    Hide().Detach();
}

}
