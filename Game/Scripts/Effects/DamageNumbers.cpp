#include "Game/Scripts/Effects/DamageNumbers.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Math/Random.h"
#include "Engine/Ui/Canvas.h"

namespace Game::Scripts::Effects {

namespace {

constexpr float AwaitMidAnimationTime = 0.3f;
constexpr float MoveTime = AwaitMidAnimationTime / 2;
constexpr Vec3 Rise{0, 0.5f, 0};
constexpr float FirstScale = 0.5f;
constexpr float LastScale = 0.8f;
constexpr Color DarkOutline{0.106f, 0.078f, 0.188f, 1};

/// A coloured number is too dark to stand out from a dark outline.
Color OutlineFor(Color color)
{
    return color == DamageNumbers::DefaultColor ? DarkOutline : Colors::White;
}

void Pose(Text& label, Vec3 position, Color color, float scale)
{
    label.Object().SetPosition(position);
    label.Object().SetLocalScale(Vec3(scale));
    label.SetColor(color);
}

}

DamageNumbers::DamageNumbers(
    ParentedTemplatePool<Text> pool, const ICameraProvider& cameraProvider, DamageNumberSpread spread)
    : _textsFactory(std::move(pool))
    , _cameraProvider(cameraProvider)
    , _spread(spread)
{
}

void DamageNumbers::Show(Vec3 position, std::string_view text, Color color)
{
    Text& label = _textsFactory.Get();
    label.SetText(text);
    label.SetOutlineColor(OutlineFor(color));
    label.Object().SetRotation(_cameraProvider.Camera().Rotation());
    const Vec3 rest = PickRestingPoint(position, label);
    _inTheAir.push_back({label, rest});
    Fly(label, position, rest, color).Detach();
}

Vec3 DamageNumbers::PickRestingPoint(Vec3 position, Text& label)
{
    // Apart means apart on the screen: across by the number's width or up by its height, whichever frees it sooner.
    const SceneObject& camera = _cameraProvider.Camera().Object();
    const auto* canvas = label.Object().GetComponent<Canvas>();
    const Vec2 footprint = glm::max(label.Layout().Extent() * (canvas ? canvas->WorldScale() : 1.0f), Vec2(1e-3f));
    const auto clearance = [&](Vec3 point) {
        float nearest = Infinity;
        for (const Resting& other : _inTheAir) {
            const Vec3 offset = point - other.point;
            const Vec2 apart(std::abs(glm::dot(offset, camera.Right())), std::abs(glm::dot(offset, camera.Up())));
            nearest = std::min(nearest, std::max(apart.x / footprint.x, apart.y / footprint.y));
        }
        return nearest;
    };

    Vec3 best = position;
    float bestClearance = -1;
    for (int i = 0; i < std::max(_spread.candidates, 1); ++i) {
        Vec3 point = position;
        point.x += DecorRandom().Range(-_spread.scatter, _spread.scatter);
        point.y += DecorRandom().Range(-_spread.scatter, _spread.scatter);
        if (const float candidate = clearance(point); candidate > bestClearance) {
            best = point;
            bestClearance = candidate;
        }
    }
    return best;
}

Task<> DamageNumbers::Fly(Ref<Text> label, Vec3 position, Vec3 rest, Color color)
{
    const Color clear = color.WithAlpha(0);

    for (float t = 0; t < 1 && label; t += Time::Delta() / MoveTime) {
        Pose(*label, Lerp(position - Rise, rest, t), Lerp(clear, color, t), Lerp(FirstScale, 1.0f, t));
        co_await EndOfFrame();
    }
    co_await Delay(AwaitMidAnimationTime);
    for (float t = 0; t < 1 && label; t += Time::Delta() / MoveTime) {
        Pose(*label, rest + Rise * t, Lerp(color, clear, t), Lerp(1.0f, LastScale, t));
        co_await EndOfFrame();
    }
    std::erase_if(_inTheAir, [&](const Resting& resting) { return resting.label == label; });
    if (label)
        _textsFactory.Release(*label);
}

}
