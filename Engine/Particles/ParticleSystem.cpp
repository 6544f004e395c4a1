/*
 * Runs one effect: gives birth to particles over time, ages them, removes the expired ones and
 * lets each emitter draw its own. Play, Stop, IsPlaying and Simulate act on the systems of the
 * object and of everything below it, the rest on this system alone. Begin and Emit call Wake,
 * which registers it for drawing and updates; Advance ends its drawing once it is idle. All
 * emitters share the list _particles, in which each particle carries its emitter's index.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Particles/ParticleUpdater.h"
#include "Engine/Rendering/RenderScene.h"
#include "Engine/Scene/Fields.h"

namespace Engine {
namespace {

/// Of one stream in one step, so that a jump across the map does not leave a wall of particles.
constexpr int MaxBirthsInStep = 64;

template <class Action>
void ForEachSystem(const SceneObject& object, Action&& action)
{
    object.ForEachComponent<ParticleSystem>(action);
    for (const SceneObject* child : object.Children())
        ForEachSystem(*child, action);
}

/// Calls `action(share)` for each whole number that a counter passes on its way from `from` up to but not including
/// `to`, with the share of the way at which it does.
template <class Action>
void ForEachBirth(double from, double to, Action&& action)
{
    // From 2.5 to 5 this gives 3 and 4, at shares 0.2 and 0.6; 5 is left to the next step, which
    // starts there, so none is lost or doubled. Past the limit the latest births are kept: 0 to
    // 100 starts at 36. If the counter stands still the loop does not run, so nothing is divided
    // by zero.
    for (double n = std::max(std::ceil(from), std::ceil(to) - MaxBirthsInStep); n < to; ++n)
        action(static_cast<float>((n - from) / (to - from)));
}

}

void ParticleSystem::Describe(Fields& fields)
{
    fields.Required("emitters", _emitters);
    fields.Data("duration", _duration);
    fields.Data("loop", _loop);
    fields.Data("playOnEnable", _playOnEnable);
    fields.Check(_duration >= 0, "duration", "0 or more");
    fields.Action("Play", [this] { Play(); });
}

void ParticleSystem::Play()
{
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop()
{
    // Ends only the births; living particles fly on until their time is up.
    ForEachSystem(Object(), [](ParticleSystem& system) { system._isPlaying = false; });
}

bool ParticleSystem::IsPlaying() const
{
    bool isPlaying = false;
    ForEachSystem(Object(), [&](const ParticleSystem& system) { isPlaying |= system._isPlaying; });
    return isPlaying;
}

// Adds one particle of each emitter at the position, whatever its count, delay or rate. Rotation
// and scale are still the effect's.
void ParticleSystem::Emit(Vec3 position)
{
    if (!IsRunning())
        return;
    ParticleFrame frame = CurrentFrame();
    frame.position = position;
    for (std::size_t emitter = 0; emitter < _emitters.list->size(); ++emitter)
        Add(emitter, frame, 0);
    Wake();
}

void ParticleSystem::Simulate(float delta)
{
    ForEachSystem(Object(), [delta](ParticleSystem& system) {
        system._isSteppedByHand = true;
        system.Advance(delta);
    });
}

void ParticleSystem::OnEnable()
{
    if (_playOnEnable)
        Begin();
}

void ParticleSystem::OnDisable()
{
    _isPlaying = false;
    // Enabling it again starts without the old particles.
    _particles.clear();
    Service<RenderScene>().drawables.Remove(*this);
}

void ParticleSystem::Draw(DrawContext& context)
{
    const ParticleFrame frame = CurrentFrame();
    for (std::size_t i = 0; i < _emitters.list->size(); ++i)
        (*_emitters.list)[i].Draw(_particles, i, frame, context);
}

void ParticleSystem::Begin()
{
    // Not IsRunning: a component that is enabled just ahead of this one may play it.
    if (!IsEnabled() || !Object().IsActive() || (_loop && _isPlaying))
        return;
    // A system that does not loop starts over here even while it plays, and keeps the particles it
    // already has.
    _isPlaying = true;
    _time = 0;
    _travelled = 0;
    // Otherwise the way moved since the last play would count as travelled and give birth along
    // it.
    _lastPosition.reset();
    Wake();
}

void ParticleSystem::Wake()
{
    Service<RenderScene>().drawables.Add(*this);
    Service<ParticleUpdater>().Add(*this);
}

void ParticleSystem::Advance(float delta)
{
    if (IsIdle() || delta <= 0)
        return;
    // Ages the old particles before any are born, because EmitOver gives the new ones their age at
    // the end of the step.
    for (Particle& particle : _particles)
        particle.age += delta;
    if (_isPlaying)
        EmitOver(delta);
    // After the births, since in a long step a newborn may already have outlived its lifetime.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // A delay may exceed the duration. With a duration of 0 and a delay of 0.5, the system has to
    // keep playing until the time has passed 0.5, or that burst would be lost.
    const auto isSpent = [&](const ParticleEmitter& emitter) { return _time > emitter.delay; };
    if (!_loop && _time >= _duration && _particles.empty() && std::ranges::all_of(*_emitters.list, isSpent))
        _isPlaying = false;
    if (IsIdle())
        Service<RenderScene>().drawables.Remove(*this);
}

void ParticleSystem::EmitOver(float delta)
{
    const ParticleFrame frame = CurrentFrame();
    // The first step after Begin has no earlier position, so it counts no distance.
    const Vec3 lastPosition = _lastPosition.value_or(frame.position);
    const double end = _time + delta;
    const double travelled = _travelled + Distance(lastPosition, frame.position);

    for (std::size_t i = 0; i < _emitters.list->size(); ++i) {
        const ParticleEmitter& emitter = (*_emitters.list)[i];
        if (end <= emitter.delay)
            continue;

        // A burst starts its life at the end of the step, so that even the briefest flash is seen for a frame.
        const auto roundsBegun = [&](double time) { return std::ceil((time - emitter.delay) / _duration); };
        // The first burst comes in the step that passes the delay, later ones when a loop enters a
        // new round. With a delay of 0.5 and a duration of 2, the step from 2.4 to 2.6 goes from
        // ceil(0.95) = 1 to ceil(1.05) = 2 and bursts. A step across several rounds bursts once.
        // The duration is tested first because roundsBegun divides by it.
        if (_time <= emitter.delay || (_loop && _duration > 0 && roundsBegun(end) > roundsBegun(_time))) {
            for (int n = 0; n < emitter.count; ++n)
                Add(i, frame, 0);
        }

        // Spreads births over the step, so that a fast effect leaves an even trail and not clumps.
        // At a share of 0.25 in a step of 0.1 seconds, a particle starts a quarter of the way
        // along and is already 0.075 seconds old.
        const auto stream = [&](float share) {
            const double time = _time + share * delta;
            if (time < emitter.delay || (!_loop && time >= _duration))
                return;
            Add(i, {Lerp(lastPosition, frame.position, share), frame.rotation, frame.scale}, (1 - share) * delta);
        };
        ForEachBirth(_time * emitter.rate, end * emitter.rate, stream);
        ForEachBirth(_travelled * emitter.perDistance, travelled * emitter.perDistance, stream);
    }

    // Stored after the loop, because each emitter must measure the same step from the same
    // beginning.
    _time = end;
    _travelled = travelled;
    _lastPosition = frame.position;
}

void ParticleSystem::Add(std::size_t emitter, const ParticleFrame& frame, float age)
{
    Particle& particle = _particles.emplace_back((*_emitters.list)[emitter].Create(frame));
    particle.emitter = static_cast<std::uint16_t>(emitter);
    particle.age = age;
}

ParticleFrame ParticleSystem::CurrentFrame() const
{
    // One number stands for the whole scale, taken from x; a mirrored object must not give a
    // negative size.
    return {Position(), Rotation(), std::abs(Object().Scale().x)};
}

}
