/*
 * Runs one detached loop for each added item, which moves a pooled image every frame and shows or
 * hides it as the item leaves or enters the plain view. The list of entries holds the cancellation
 * source through which a removal ends the loop.
 */
#include "Game/Scripts/Gameplay/UserInterface/OnScreenHints.h"

#include "Engine/Rendering/Camera.h"
#include "Game/Scripts/Camerawork/ICameraProvider.h"

#include <stdexcept>

namespace Game::Scripts::Gameplay::UserInterface {

namespace {

// In shares of the viewport.
constexpr Vec2 ScreenCenter{0.5f, 0.5f};
constexpr float RingRadius = 0.25f;
constexpr Vec2 PlainViewMin{0.2f, 0.2f};
constexpr Vec2 PlainViewMax{0.8f, 0.7f};

bool NeedsHint(Vec2 point)
{
    // Both tests must hold. (0.9, 0.5) is 0.4 from the centre and outside the box, so it needs a
    // hint; (0.75, 0.65) is outside the ring but inside the box, so it does not.
    return Length(point - ScreenCenter) > RingRadius && glm::clamp(point, PlainViewMin, PlainViewMax) != point;
}

void PointAlong(UIImage& hint, Vec2 direction)
{
    // Up (0, 1) gives 0 degrees and right (1, 0) gives -90.
    hint.Object().SetRotation(AngleAxis(glm::degrees(std::atan2(-direction.x, direction.y)), Axis::Forward));
    hint.Image().Object().SetRotation({});
    hint.Transform().SetAnchors(ScreenCenter + direction * RingRadius);
    hint.Transform().SetAnchoredPosition({0, 0});
}

}

void OnScreenHints::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Inject(_cameraProvider);
    fields.Required("hintsPool", _hintsPool);
}

void OnScreenHints::AddItemTooLookAt(SceneObject& item, const Sprite* icon)
{
    Log::Info("Create hint");
    if (std::ranges::find(_cancels, Ref(item), &Entry::target) != _cancels.end())
        throw std::logic_error("Hint is already placed on this item");
    const Entry& entry = _cancels.emplace_back(item, CancellationSource());
    ManageHint(item, icon, entry.source.Token()).Detach();
}

void OnScreenHints::RemoveItemTooLookAt(Ref<SceneObject> item)
{
    const auto entry = std::ranges::find(_cancels, item, &Entry::target);
    if (entry == _cancels.end())
        throw std::out_of_range("No hint is placed on this item");
    // The loop sees this at its next check and returns the image to the pool itself.
    entry->source.Cancel();
    _cancels.erase(entry);
}

Task<> OnScreenHints::ManageHint(Ref<SceneObject> target, const Sprite* icon, CancellationToken token)
{
    const Ref<UIImage> hint = _hintsPool.Get();
    hint->SetSprite(icon);
    hint->Hide(true).Detach();

    bool isShown = false;
    while (target && hint && !token.IsCancelled()) {
        const Vec2 point = _cameraProvider->Camera().WorldToViewportPoint(target->Position());
        const bool isWanted = target->IsActiveSelf() && NeedsHint(point);
        // A wanted point is farther than RingRadius from the centre, so the vector to normalize is
        // never zero.
        if (isWanted)
            PointAlong(*hint, Normalized(point - ScreenCenter));
        // Acts only on a change; otherwise the animation would restart every frame.
        if (std::exchange(isShown, isWanted) != isWanted) {
            hint->CancelAnimations();
            hint->Show(isWanted, false).Detach();
        }
        co_await NextFrame();
    }

    if (hint) {
        hint->CancelAnimations();
        _hintsPool.Release(*hint);
    }
}

}
