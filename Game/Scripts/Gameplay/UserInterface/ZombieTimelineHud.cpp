/*
 * Lays pooled marks along the bar and switches them as the fill moves past. SetIcons rebuilds both
 * kinds of mark into one list of places and icons, which SetFill then walks on each change.
 */
#include "Game/Scripts/Gameplay/UserInterface/ZombieTimelineHud.h"

#include "Game/Scripts/Utils/UserInterface/UIBar.h"

namespace Game::Scripts::Gameplay::UserInterface {

void ZombieTimelineHud::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Required("fill", _fill);
    fields.Required("zombieIconPool", _zombieIconPool);
    fields.Required("abilityOfferIcon", _abilityOfferIcon);
}

void ZombieTimelineHud::SetIcons(
    const std::vector<float>& zombieIconNormalizedPlaces, const std::vector<float>& abilityOfferIconNormalizedPlaces)
{
    // Emptied along with the pools, or SetFill would go on switching released icons.
    _iconsWithPositions.clear();
    _zombieIconPool.ReleaseAllActiveUnderParent();
    _abilityOfferIcon.ReleaseAllActiveUnderParent();
    PlaceIcons(_zombieIconPool, zombieIconNormalizedPlaces);
    PlaceIcons(_abilityOfferIcon, abilityOfferIconNormalizedPlaces);
}

void ZombieTimelineHud::SetFill(float normalizedFill)
{
    _fill->SetValue(normalizedFill);
    for (const auto& [place, icon] : _iconsWithPositions) {
        // Switches only on a change of side; a fill exactly on the place leaves the mark as it is.
        if (normalizedFill > place && icon->IsOn())
            icon->ToggleOff();
        else if (normalizedFill < place && icon->IsOff())
            icon->ToggleOn();
    }
}

void ZombieTimelineHud::PlaceIcons(ParentedTemplatePool<UIToggleImage>& pool, const std::vector<float>& places)
{
    const float width = RectTransform::Of(*pool.DefaultParent()).Size().x;
    for (const float place : places) {
        UIToggleImage& icon = pool.Get();
        // A reused icon may still be off from its last wave.
        icon.ToggleOn();
        icon.Transform().SetAnchors(PointOf(EAnchor::Left));
        // With a width of 400, a place of 0.25 lands 100 from the left edge.
        icon.Transform().SetAnchoredPosition({width * Clamp01(place), 0});
        _iconsWithPositions.emplace_back(place, icon);
    }
}

}
