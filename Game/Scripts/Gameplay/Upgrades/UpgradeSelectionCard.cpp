/*
 * Fills one upgrade card and keeps it moving. SetAbility takes a config and a level, writes the
 * texts, icon and rarity background, rebuilds the row of level pips and remembers the config.
 * Update then reads that remembered config to decide whether the card sways, so the config has to
 * outlive its display on the card. The click callback is set separately, since the card does not
 * know which option it stands for.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionCard.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

#include <cmath>
#include <stdexcept>

namespace Game::Scripts::Gameplay::Upgrades {

namespace {

// The sine swings between -1 and 1, so the card tilts at most 2.5 degrees to either side.
constexpr float SwayDegrees = 2.5f;
// A full sway takes 2 * pi / 1.5, about 4.2 seconds.
constexpr float SwayRate = 1.5f; ///< Radians a second.

}

void UpgradeSelectionCard::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Required("name", _name);
    fields.Required("description", _description);
    fields.Required("levelTemplates", _levelTemplates);
    fields.Required("icon", _icon);
    fields.Required("background", _background);
    fields.Required("baseButton", _baseButton);
    fields.Required("rarityBackgroundPairs", _rarityBackgroundPairs);
}

void UpgradeSelectionCard::SetAbility(const UpgradeConfig& upgradeConfig, int currentLevelStartingWithOne)
{
    _displayedUpgrade = &upgradeConfig;
    _baseButton->Show().Detach();
    _name->SetText(upgradeConfig.GetName(currentLevelStartingWithOne));
    _description->SetText(upgradeConfig.GetDescription(currentLevelStartingWithOne));
    _icon->SetSprite(upgradeConfig.Icon);
    _background->SetSprite(BackgroundFor(upgradeConfig.Rarity));
    // The level passed in is the one being offered, so one less is already owned. Offering level 3
    // of 5 lights two pips and leaves three off; a count of 0 just clears the row.
    DrawPips(upgradeConfig.ShowLevelInfo ? upgradeConfig.MaxLevelForDisplay : 0, currentLevelStartingWithOne - 1);
}

void UpgradeSelectionCard::SetSelectClickCallback(std::function<void()> callback)
{
    _baseButton->SetCallback(std::move(callback));
}

void UpgradeSelectionCard::Update()
{
    const bool sways = _displayedUpgrade && _displayedUpgrade->Rarity == EUpgradeRarity::Rare;
    // The sibling index shifts each card by one radian, so rare cards side by side do not sway in
    // step.
    const float phase = Time::Now() * SwayRate + static_cast<float>(Object().SiblingIndex());
    // The rotation is written for other rarities too, which straightens a card that showed a rare
    // upgrade before.
    Object().SetLocalRotation(sways ? AngleAxis(std::sin(phase) * SwayDegrees, Axis::Forward) : Quat());
}

const Sprite* UpgradeSelectionCard::BackgroundFor(EUpgradeRarity rarity) const
{
    // The first matching pair wins. A rarity without a pair throws, and by then SetAbility has
    // already changed the texts and the icon.
    for (const auto& pair : _rarityBackgroundPairs) {
        if (pair.ItemOne == rarity)
            return pair.ItemTwo;
    }
    throw std::runtime_error(fmt::format("The upgrade card has no background for the rarity {}", NameOf(rarity)));
}

void UpgradeSelectionCard::DrawPips(int count, int owned)
{
    _levelTemplates.ReleaseAllActiveUnderParent();
    for (int i = 0; i < count; ++i) {
        UIToggleImage& pip = _levelTemplates.Get();
        // Sibling order then follows the loop, whatever order the pool hands the pips out in.
        pip.Object().SetAsLastSibling();
        if (i < owned)
            pip.ToggleOn();
        else
            pip.ToggleOff();
    }
}

}
