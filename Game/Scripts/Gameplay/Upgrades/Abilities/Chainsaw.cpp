/*
 * Runs a cycle of rest and active rounds on its own clock, which UpdateChainsaw advances by the
 * time it is given. Rest empties the ring and decides when a round starts; during a round the ring
 * is filled up to the level and placed round the target. The teeth must be added before they are
 * placed, as their number sets the spacing.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Chainsaw.h"

#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr float OrbitSpeed = 250;           ///< Degrees a second.
constexpr float RampShare = 1.0f / 8;       ///< Of a round, spent swinging out and again drawing back.
constexpr float MinRestDoneInCombat = 0.3f; ///< The share of the rest that counts as served when combat begins.

}

void Chainsaw::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Required("toothsPool", _toothsPool);
    fields.Required("restTime", _restTime);
    fields.Required("activeTime", _activeTime);
    fields.Required("targetFlyRadius", _targetFlyRadius);
    fields.Check(_activeTime > 0, "activeTime", "a time above 0");
    fields.Check(_targetFlyRadius > 0, "targetFlyRadius", "a radius above 0");
}

void Chainsaw::Start()
{
    // Backdated by a full rest, so the first round is due as soon as the clock moves.
    _restBeginTimestamp = _currentTime - _restTime;
}

void Chainsaw::UpdateChainsaw(float deltaTime, bool isActiveCombat)
{
    _currentTime += deltaTime;
    // With a rest of 10, between 3 and 10 seconds count as served, which leaves at most 7 to wait.
    // In a running round this has no effect, since its end sets the timestamp again. An unset flag
    // does not equal false, so the first update does not count as a beginning.
    if (isActiveCombat && _isActiveCombatLastFrame == false)
        _restBeginTimestamp = _currentTime - Random().Range(MinRestDoneInCombat * _restTime, _restTime);
    _isActiveCombatLastFrame = isActiveCombat;

    if (!_isActive) {
        Rest(isActiveCombat);
        return;
    }

    const float time = _currentTime - _activationTimestamp;
    AddMissingTeeth();
    PlaceTeeth(time);
    // The teeth stay for this frame and are released by Rest in the next update.
    if (time > _activeTime) {
        _isActive = false;
        _restBeginTimestamp = _currentTime;
    }
}

void Chainsaw::Rest(bool isActiveCombat)
{
    for (const Ref<ChainsawTooth>& tooth : _activeTooths)
        _toothsPool.Release(*tooth);
    _activeTooths.clear();

    if (_currentTime - _restBeginTimestamp > _restTime && (isActiveCombat || !_playedAtLeastOnce)) {
        _activationTimestamp = _currentTime;
        _playedAtLeastOnce = true;
        _isActive = true;
    }
}

// Also fills the ring when the level rises during a round, with one sound however many teeth are
// added.
void Chainsaw::AddMissingTeeth()
{
    if (std::ssize(_activeTooths) >= _level)
        return;
    while (std::ssize(_activeTooths) < _level)
        _activeTooths.emplace_back(_toothsPool.Get())->SetCustomDamageDealer(*_damageDealer);
    _soundPlayer->PlaySound("saw_appear", ESoundSource::Gameplay);
}

void Chainsaw::PlaceTeeth(float time)
{
    const float progress = glm::fract(time / _activeTime);
    // Rises over the first eighth and falls over the last: progress 0.0625 gives 0.5, and 0.95
    // gives 0.4. Just past the end, progress wraps to near 0, so the teeth stay drawn in.
    const float ramp = Clamp01(std::min(progress, 1 - progress) / RampShare);
    const float spacing = 360.0f / static_cast<float>(_activeTooths.size());

    float angle = time * OrbitSpeed;
    for (const Ref<ChainsawTooth>& tooth : _activeTooths) {
        const Quat heading = Yaw(angle);
        tooth->Object().SetPosition(_target->Position() + heading * Axis::Forward * (_targetFlyRadius * ramp));
        tooth->Object().SetRotation(heading);
        tooth->SetAlpha(ramp);
        angle += spacing;
    }
}

}
