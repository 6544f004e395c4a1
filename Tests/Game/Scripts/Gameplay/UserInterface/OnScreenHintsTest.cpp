/*
 * Moves one target around the viewport and checks when its hint appears, where it sits and which
 * way it points, then that removal takes it down.
 */
#include "Game/Scripts/Gameplay/UserInterface/OnScreenHints.h"

#include "Engine/Rendering/Camera.h"
#include "Tests/Support/GameplayTest.h"

namespace Tests {
namespace {

using OnScreenHintsTest = GameplayTest;

TEST_F(OnScreenHintsTest, HintPointsAtATargetNearTheEdgeUntilItIsRemoved)
{
    LaunchWithoutStory();
    StepFor(3);
    auto& hints = Resolve<OnScreenHints>();
    SceneObject& target = SceneObject::Create("Target");
    hints.AddItemTooLookAt(target, nullptr);
    EXPECT_THROW(hints.AddItemTooLookAt(target, nullptr), std::logic_error);
    UIImage& hint = *hints.Object().Children().front()->GetComponent<UIImage>();
    // Viewport coordinates run from 0 to 1 across the screen, so an x of -3 lies far off the left
    // side.
    const auto moveTo = [&](Vec2 point) { target.SetPosition(Camera::Current()->ViewportToWorldPoint({point, 10})); };

    // The cases fit a limit on the distance from the centre: shown points are at least 0.35 away,
    // hidden ones at most 0.32. For (0.75, 0.75) the distance is 0.354, and the anchor is expected
    // 0.25 from the centre in the same direction, near (0.68, 0.68).
    const std::pair<Vec2, bool> cases[] = {{{0.5f, 0.9f}, true}, {{0.78f, 0.65f}, false}, {{0.75f, 0.75f}, true},
        {{0.5f, 0.72f}, false}, {{0.5f, 0.22f}, false}, {{-3, 0.1f}, true}};
    for (const auto& [point, isShown] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", point.x, point.y));
        moveTo(point);
        StepFor(0.5f);
        ASSERT_EQ(hint.Object().IsActive(), isShown);
        if (!isShown)
            continue;
        const Vec2 direction = Normalized(point - 0.5f);
        EXPECT_LT(Length(hint.Transform().AnchorMin() - (0.5f + direction * 0.25f)), 0.01f);
        EXPECT_LT(Length(Vec2(hint.Object().Up()) - direction), 0.01f);
        // The hint object turns towards the target while its picture stays upright.
        EXPECT_LT(Angle(hint.Image().Rotation(), {}), 0.1f);
    }

    // A hide that is cut short must not put the hint out later.
    target.SetActive(false);
    Step(2);
    target.SetActive(true);
    StepFor(0.5f);
    EXPECT_TRUE(hint.Object().IsActive());

    hints.RemoveItemTooLookAt(target);
    Step();
    EXPECT_FALSE(hint.Object().IsActive());
    EXPECT_THROW(hints.RemoveItemTooLookAt(target), std::out_of_range);
}

}
}
