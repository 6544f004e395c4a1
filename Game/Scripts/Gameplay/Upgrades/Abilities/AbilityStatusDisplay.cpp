/*
 * Shows one ability's icon, bar and stack count, and opens its tooltip while the button is pressed
 * or hovered. SetStatus and SetTexts fill it from outside, while Update alone drives the tooltip
 * through ToggleTooltip. _tooltipIsActive keeps the show and hide animations from being restarted
 * each frame.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusDisplay.h"

#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr float TooltipLingerTime = 2; ///< On a phone, after the last press.

bool HasNewTouch()
{
    return std::ranges::count(Service<Input>().Touches(), ETouchPhase::Began, &Touch::phase) > 0;
}

}

void AbilityStatusDisplay::Describe(Fields& fields)
{
    fields.Required("stacksText", _stacksText);
    fields.Required("progressBar", _progressBar);
    fields.Required("icon", _icon);
    fields.Required("openTooltipButton", _openTooltipButton);
    fields.Required("tooltip", _tooltip);
    fields.Required("tooltipBody", _tooltipBody);
    fields.Required("tooltipName", _tooltipName);
    fields.Required("tooltipDescription", _tooltipDescription);
}

void AbilityStatusDisplay::SetStatus(const Sprite* icon, float timeLeftNormalized, int stacks)
{
    _stacksText->CancelAnimations();
    // The count appears from two stacks up; a single stack shows just the icon.
    _stacksText->Show(stacks > 1, false).Detach();
    _stacksText->SetText(std::to_string(stacks));
    _progressBar->SetValue(timeLeftNormalized);
    _icon->SetSprite(icon);
}

void AbilityStatusDisplay::SetTexts(const std::string& abilityName, const std::string& abilityDescription)
{
    _tooltipName->SetText(abilityName);
    _tooltipDescription->SetText(abilityDescription);
}

// Hides at once, without animation, to agree with _tooltipIsActive, which starts false.
void AbilityStatusDisplay::Start()
{
    _tooltip->Hide(true).Detach();
}

void AbilityStatusDisplay::Update()
{
    if (_openTooltipButton->IsPressed() || _openTooltipButton->IsPointerOver()) {
        // Pushed forward on each frame of contact: a press that ends at second 10 lets the tooltip
        // stay until 12.
        _whenToHideTooltip = Time::Now() + TooltipLingerTime;
        if (!_tooltipIsActive)
            ToggleTooltip(true);
    } else if (_tooltipIsActive && ShouldHideTooltip()) {
        ToggleTooltip(false);
    }
}

bool AbilityStatusDisplay::ShouldHideTooltip() const
{
    // Off mobile the tooltip goes as soon as the pointer leaves. On mobile a new touch elsewhere
    // ends it early; one on the button is caught by the first branch of Update.
    return !Service<Device>().IsMobile() || HasNewTouch() || Time::Now() > _whenToHideTooltip;
}

void AbilityStatusDisplay::ToggleTooltip(bool show)
{
    _tooltipIsActive = show;
    _tooltip->CancelAnimations();
    if (show)
        KeepTooltipOnScreen();
    _tooltip->Show(show, false).Detach();
}

void AbilityStatusDisplay::KeepTooltipOnScreen()
{
    RectTransform& icon = RectTransform::Of(Object());
    RectTransform& body = RectTransform::Of(*_tooltipBody);
    const float left = icon.ScreenToLocal({0, 0}).x;
    const float right = icon.ScreenToLocal(Service<Device>().ScreenSize()).x;
    const float half = body.Size().x / 2;
    // Zero is the resting place, and the body moves off it just far enough to fit. With left -60,
    // right 900 and a width of 300, it goes to max(0, 90) = 90. The right edge is applied last, so
    // it wins when the body is too wide for both.
    body.SetAnchoredPosition({std::min(std::max(0.0f, left + half), right - half), body.AnchoredPosition().y});
}

}
