/*
 * Presents a count of parts as text, as a bar and, at the limit, as a flashing full image.
 * SetParts chooses between the partial and the full look, while LateUpdate keeps the display over
 * its target. The flash colour cycles without end from Start on; SetParts only shows or hides the
 * image.
 */
#include "Game/Scripts/Gameplay/LevelGoals/PlayerSparePartsDisplay.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/RectTransform.h"
#include "Game/Scripts/Camerawork/ICameraProvider.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

#include <fmt/format.h>

namespace Game::Scripts::Gameplay::LevelGoals {

namespace {
constexpr Color FlashBright{1, 0, 0, 1};
constexpr Color FlashClear{1, 0.2f, 0.2f, 0};
constexpr float FlashTime = 0.35f;
}

void PlayerSparePartsDisplay::Describe(Fields& fields)
{
    UIBar::Describe(fields);
    fields.Inject(_cameraProvider);
    fields.Required("partsCount", _partsCount);
    fields.Required("fullImage", _fullImage);
    fields.Required("flash", _flash);
    fields.Data("offset", _offset);
    fields.Required("base", _base);
}

void PlayerSparePartsDisplay::Start()
{
    // Played on this display, not on the flash image, whose own animations SetParts cancels.
    Tween(FlashBright, FlashClear, FlashTime)
        .Loops(Tween<Color>::Endless, ELoop::BackAndForth)
        .Play(*this, [this](Color color) { _flash->SetColor(color); });
}

void PlayerSparePartsDisplay::SetParts(int currentParts, int maxParts)
{
    const bool isFull = currentParts >= maxParts;
    _partsCount->SetText(isFull ? "MAX" : fmt::format("{}/{}", currentParts, maxParts));
    // 7 of 10 sets the bar to 0.7. At the limit the bar keeps its last value.
    if (!isFull)
        SetValue(static_cast<float>(currentParts) / static_cast<float>(maxParts));
    for (UIImage* image : {_fullImage.Get(), _flash.Get()}) {
        image->CancelAnimations();
        image->Show(isFull, false).Detach();
    }
}

void PlayerSparePartsDisplay::LateUpdate()
{
    if (!_target)
        return;
    // Viewport coordinates serve as anchors, so the place does not depend on the screen's
    // resolution.
    _base->SetAnchors(Vec2(_cameraProvider->Camera().WorldToViewportPoint(_target->Position() + _offset)));
    _base->SetAnchoredPosition({});
}

}
