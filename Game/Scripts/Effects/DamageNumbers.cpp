/*
 * Dresses a pooled label with text, outline and the camera's rotation, then lets a detached task
 * fly it. The task fades the number in as it rises, holds it, fades it out and gives the label
 * back to the pool. It is suspended between frames, and the label may be destroyed meanwhile, so
 * it holds a Ref and tests it after every wait.
 */
#include "Game/Scripts/Effects/DamageNumbers.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Math/Random.h"

namespace Game::Scripts::Effects {

namespace {

constexpr float AwaitMidAnimationTime = 0.3f;
// The flight takes about 0.6 seconds in all: 0.15 in, 0.3 at rest and 0.15 out.
constexpr float MoveTime = AwaitMidAnimationTime / 2;
constexpr float Scatter = 0.5f;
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

DamageNumbers::DamageNumbers(ParentedTemplatePool<Text> pool, const ICameraProvider& cameraProvider)
    : _textsFactory(std::move(pool))
    , _cameraProvider(cameraProvider)
{
}

void DamageNumbers::Show(Vec3 position, std::string_view text, Color color)
{
    Text& label = _textsFactory.Get();
    label.SetText(text);
    label.SetOutlineColor(OutlineFor(color));
    // Copied once, so a number does not turn with the camera during its flight.
    label.Object().SetRotation(_cameraProvider.Camera().Rotation());
    Fly(label, position, color).Detach();
}

Task<> DamageNumbers::Fly(Ref<Text> label, Vec3 position, Color color)
{
    const Color clear = color.WithAlpha(0);
    Vec3 rest = position;
    // Up to half a unit either way, so that several hits on one spot do not stack their numbers
    // exactly.
    rest.x += DecorRandom().Range(-Scatter, Scatter);
    rest.y += DecorRandom().Range(-Scatter, Scatter);

    // Counts the share of the move that is done: a frame of 0.03 seconds adds 0.2. The number
    // starts half a unit below the hit and heads for its scattered resting place.
    for (float t = 0; t < 1 && label; t += Time::Delta() / MoveTime) {
        Pose(*label, Lerp(position - Rise, rest, t), Lerp(clear, color, t), Lerp(FirstScale, 1.0f, t));
        co_await EndOfFrame();
    }
    co_await Delay(AwaitMidAnimationTime);
    for (float t = 0; t < 1 && label; t += Time::Delta() / MoveTime) {
        Pose(*label, rest + Rise * t, Lerp(color, clear, t), Lerp(1.0f, LastScale, t));
        co_await EndOfFrame();
    }
    // A label that was destroyed in flight must not go back to the pool, which would hand it out
    // again.
    if (label)
        _textsFactory.Release(*label);
}

}
