/*
 * Declares a card that is filled from an UpgradeConfig and can be refilled for the next offer.
 * Callers first pass the config and level, then the click callback, and can later ask which config
 * is on display. The widgets are references filled through Describe, so none of the setters may
 * run before it.
 */
#pragma once

#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"
#include "Game/Scripts/Utils/SerializedPair.h"
#include "Game/Scripts/Utils/UserInterface/UIToggleImage.h"

#include <functional>
#include <vector>

namespace Game::Scripts::Utils::UserInterface {
class UIButton;
class UIText;
}

namespace Game::Scripts::Gameplay::Upgrades {

template <class T1, class T2>
using SerializablePair = SerializedPair<T1, T2>;

/// One option of the level-up window. A rare one sways.
class UpgradeSelectionCard final : public UIElement {
public:
    void Describe(Fields& fields) override;

    void SetAbility(const UpgradeConfig& upgradeConfig, int currentLevelStartingWithOne);
    void SetSelectClickCallback(std::function<void()> callback);

    /// Null until the card is filled.
    const UpgradeConfig* DisplayedUpgrade() const { return _displayedUpgrade; }
    UIButton& BaseButton() const { return *_baseButton; }

private:
    void Update() override;

    const Sprite* BackgroundFor(EUpgradeRarity rarity) const;
    void DrawPips(int count, int owned);

    Ref<UIText> _name;
    Ref<UIText> _description;
    ParentedTemplatePool<UIToggleImage> _levelTemplates;
    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<UIButton> _baseButton;
    // Searched from front to back for each fill; every rarity that can be offered needs an entry.
    std::vector<SerializablePair<EUpgradeRarity, const Sprite*>> _rarityBackgroundPairs;
    // Not owned. It is read again on each Update, not just while the card is being filled.
    const UpgradeConfig* _displayedUpgrade = nullptr;
};

}
