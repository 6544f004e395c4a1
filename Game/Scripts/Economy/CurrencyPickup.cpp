/*
 * Runs a coin from drop to pickup. Start picks a landing place clear of obstacles and plays a hop
 * and a slide towards it, and only the end of the slide lets the coin be collected. From then on
 * MagnetToEntity, called once a tick, draws it in, first along the ground and then, once snapped,
 * over an arc, and reports when it arrives. PickUp pays out and destroys the coin, while a static
 * event lets DestroyAll clear every coin that has started.
 */
#include "Game/Scripts/Economy/CurrencyPickup.h"

#include "Engine/Math/Random.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

#include <cmath>

namespace Game::Scripts::Economy {

namespace {

constexpr float ScatterRadius = 2.5f;
constexpr float ShortestHop = 0.4f;
constexpr float LongestHop = 0.6f;
constexpr float HopHeight = 1;
/// After landing the coin slides on to this share of its hop.
constexpr float SlideReach = 1.1f;
constexpr float SlideTime = 0.1f;

constexpr float ObstacleProbeHeight = 0.5f;
constexpr float ObstacleClearance = 0.35f;

constexpr float MagnetMinSpeed = 2;
constexpr float SnapDistance = 2;
constexpr float ArcHeight = 1.5f;

}

void CurrencyPickup::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Data("currencyAmount", _currencyAmount);
    fields.Data("currency", _currency);
    fields.Data("avoidMask", _avoidMask);
    fields.Data("pickUpEffect", _pickUpEffect);
    // Compared with a squared distance, so the default of 9 means a reach of 3.
    fields.Data("magnetSquaredDistance", _magnetSquaredDistance);
    fields.Data("magnetMaxSpeed", _magnetMaxSpeed);
    // MagnetToEntity divides by this value for both the speed and the height of the arc.
    fields.Check(_magnetSquaredDistance > 0, "magnetSquaredDistance", "a positive number");
}

void CurrencyPickup::Start()
{
    const Vec3 offset = ChooseScatterOffset();
    const float duration = Random().Range(ShortestHop, LongestHop);
    Scatter(offset, duration);
    // DestroyAll reaches a coin through this subscription, and so only after its Start has run.
    _currencyCleanupRequested.Subscribe(*this, &CurrencyPickup::DestroySelf);
}

Vec3 CurrencyPickup::ChooseScatterOffset() const
{
    const Vec2 drawn = Random().InsideUnitCircle() * ScatterRadius;
    // The path that is checked covers the hop and the slide after it: a drawn offset of 2 is
    // tested over 2.2.
    Vec3 travel = Vec3(drawn.x, 0, drawn.y) * SlideReach;

    PhysicsWorld& physics = Service<PhysicsWorld>();
    const Vec3 probe = Flatten(Position()) + Axis::Up * ObstacleProbeHeight;
    // A radius of 0 asks whether the starting point itself lies in an obstacle. If so, the coin
    // heads for the nearest navigable point, and if there is none it keeps the drawn direction.
    if (physics.CheckSphere(probe, 0, _avoidMask, ETriggerMode::Ignore)) {
        // Dropped inside an obstacle, as by an enemy killed while it leapt over one.
        if (const auto free = Service<Navigation>().NearestPoint(probe))
            travel = Flatten(*free - probe);
    } else if (const auto hit = physics.Raycast(
                   probe, travel, Length(travel) + ObstacleClearance, _avoidMask, ETriggerMode::Ignore)) {
        // The lower bound of 0 keeps a coin where it is when the obstacle is closer than the
        // clearance, instead of sending it backwards.
        travel = Normalized(travel) * std::max(hit->distance - ObstacleClearance, 0.0f);
    }
    // Back from the whole path to the hop alone. An obstacle hit at 1.45 leaves a path of 1.1, so
    // the hop is 1 and the slide ends at 1.1, still 0.35 short of the obstacle.
    return travel / SlideReach;
}

void CurrencyPickup::Scatter(Vec3 offset, float duration)
{
    const Vec3 start = Position();
    const float half = duration / 2;
    const auto setScale = [this](float scale) { Object().SetLocalScale(Vec3(scale)); };
    // Writes x and z and keeps y, while setHeight does the reverse. That lets the two kinds of
    // tween run at once without undoing each other's work.
    const auto setPlace = [this](Vec3 place) { Object().SetPosition({place.x, Position().y, place.z}); };
    const auto setHeight = [this](float height) { Object().SetPosition(Flatten(Position()) + Axis::Up * height); };
    // Captures its values by copy, because it runs when the hop ends, long after Scatter has
    // returned.
    const auto slide = [this, start, offset, setPlace] {
        Tween(start + offset, start + offset * SlideReach, SlideTime)
            .OnComplete([this] { _canBePickedUp = true; })
            .Play(*this, setPlace);
    };

    Tween(0.0f, 1.0f, half).Ease(EEase::OutBack).Play(*this, setScale);
    Tween(start, start + offset, duration).Ease(EEase::InOutSine).OnComplete(slide).Play(*this, setPlace);
    Tween(start.y, start.y + HopHeight, half).Ease(EEase::OutSine).Play(*this, setHeight);
    // The delay starts the fall just as the rise ends: a hop of 0.5 seconds goes up for 0.25 and
    // down for 0.25.
    Tween(start.y + HopHeight, start.y, half).Ease(EEase::InSine).Delay(half).Play(*this, setHeight);
}

void CurrencyPickup::MagnetToEntity(
    const SceneObject& target, float deltaTime, bool& canBeConsumed, float distanceMultiplier)
{
    // Set before the early return, so that a coin still hopping reports that it has not arrived.
    canBeConsumed = false;
    if (!_canBePickedUp)
        return;

    const Vec3 toTarget = Flatten(target.Position() - Position());
    const float distance = Length(toTarget);
    const float squaredRange = _magnetSquaredDistance * distanceMultiplier;
    const float snapDistance = SnapDistance * distanceMultiplier;
    // The closer the coin, the faster it moves. With the default fields and a multiplier of 1 it
    // does 2 units a second at distance 3 or beyond, and 11.75 at distance 1.5, where the clamped
    // share is 0.75.
    const float step =
        Lerp(MagnetMinSpeed, _magnetMaxSpeed, Clamp01(1 - distance * distance / squaredRange)) * deltaTime;
    Vec3 position = Position() + Normalized(toTarget) * step;

    if (_snapped) {
        // Clamped, so that a coin left behind by its target lies on the ground and not under it.
        const float progress = Clamp01(1 - distance / snapDistance);
        // Half a sine wave: no height at the snap distance, the peak halfway in and none at the
        // target. A coin that snapped at 1.5 peaks at 1.5 * 2.25 / 9 = 0.375 with the default
        // range, so coins caught close by rise less. The outer max removes a tiny negative sine at
        // the very end.
        position.y = std::max(std::sin(progress * Pi), 0.0f) * ArcHeight * _snapBeginDistance * _snapBeginDistance
            / squaredRange;
        // Full size down to a distance of 1, after which the scale equals the distance and the
        // coin dwindles into its target.
        Object().SetLocalScale(Vec3(std::min(distance, 1.0f)));
        // Arrived when this tick's step is longer than what was left to travel.
        canBeConsumed = distance < step;
    } else {
        _snapBeginDistance = distance;
        // Takes effect on the next tick, so even a coin lying on its target needs a second call to
        // be consumed. The distance kept above is the last one measured before the arc begins, and
        // the flag is not cleared again.
        _snapped = distance < snapDistance;
    }
    Object().SetPosition(position);
}

void CurrencyPickup::PickUp(const std::function<void(ECurrency, int)>& onPickUp)
{
    if (!_canBePickedUp)
        return;
    // Cleared before anything else happens, so that a repeated call on the same coin cannot pay
    // twice.
    _canBePickedUp = false;

    _soundPlayer->PlaySound("plop", Position(), 1, ESoundSource::Gameplay);
    if (_pickUpEffect)
        _pickUpEffect.Instantiate(Position());
    if (onPickUp)
        onPickUp(_currency, _currencyAmount);
    DestroySelf();
}

void CurrencyPickup::DestroyAll()
{
    _currencyCleanupRequested.Raise();
}

void CurrencyPickup::DestroySelf()
{
    Object().Destroy();
}

}
