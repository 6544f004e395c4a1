/*
 * Plays one layer's state machine and turns it into a pose. Step moves the playheads and takes
 * transitions, and SamplePose reads what Step left. Both work on one small stack of playing
 * states, whose last entry is the current state; only that entry raises events, moves scene
 * objects and has its pace refreshed. A state that has been left runs on beneath it until a state
 * above has faded in fully or the stack is full.
 */
#include "Engine/Animation/LayerPlayer.h"

#include "Engine/Animation/BlendWeights.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

/// Bounds a step through a ring of states that take no time.
constexpr int MaxTransitionsInStep = 16;

/// Makes `scratch` a copy of a pose, without allocating once it has been as large.
std::span<NodePose> CopyInto(std::vector<NodePose>& scratch, std::span<const NodePose> pose)
{
    // The span points into the buffer, so it holds only until the next copy into the same one.
    scratch.assign(pose.begin(), pose.end());
    return scratch;
}

}

LayerPlayer::LayerPlayer(
    const AnimatorLayer& layer, const AnimatorBinding& binding, std::span<const float> values, SceneObject& object)
    : _layer(&layer)
    , _binding(&binding)
    , _values(values)
    , _object(&object)
{
    // The layer needs at least one state. Current() reads the entry before _count, so one must be
    // playing before anything else is called.
    Enter(layer.states.front(), 0);
}

std::uint32_t LayerPlayer::Step(float delta, std::uint32_t triggers, Playhead::EventQueue& passed)
{
    std::uint32_t usedTriggers = 0;
    RefreshPace(Current());

    // The step is cut at each exit time, so that every state gets its own share of it and raises its own events.
    for (int taken = 0;; ++taken) {
        const Playing& current = Current();
        const double start = current.playhead.Phase();
        const double end = start + static_cast<double>(delta) * current.rate;
        // Triggers used earlier in this step are masked out, so one trigger cannot drive two
        // transitions.
        const AnimatorTransition* transition =
            taken < MaxTransitionsInStep ? FindTransition(end, triggers & ~usedTriggers, taken > 0) : nullptr;
        if (!transition) {
            Advance(delta, end, passed);
            break;
        }
        // An exit after the start was found no later than the end, so the rate cannot be zero
        // here. An exit already behind takes no time.
        if (const double exit = transition->exitTime.value_or(0); exit > start) {
            const float seconds = std::min(delta, static_cast<float>((exit - start) / current.rate));
            Advance(seconds, exit, passed);
            delta -= seconds;
        }
        usedTriggers |= transition->triggers;
        // Objects are not cross-faded; ending the clip keeps them from being left half way.
        ApplyObjectClip(1);
        Enter(_layer->states[transition->to], transition->fade);
    }

    ApplyObjectClip(Current().playhead.Fraction(CurrentState().loop));
    return usedTriggers;
}

const AnimatorTransition* LayerPlayer::FindTransition(double phase, std::uint32_t triggers, bool timedOnly) const
{
    const auto holds = [&](const AnimatorCondition& condition) { return condition.Holds(_values); };
    // The first transition that is ready wins. With `triggers` 0b001, one that needs 0b011 still
    // lacks 0b010 and is passed over.
    for (const AnimatorTransition& transition : CurrentState().transitions) {
        if ((transition.triggers & ~triggers) || transition.exitTime.value_or(0) > phase
            || !std::ranges::all_of(transition.conditions, holds))
            continue;
        if (transition.exitTime)
            return &transition;
        // An untimed transition without triggers back to the same state ends the search: the state
        // plays on, and those listed after it are not tried.
        if (!transition.triggers && &_layer->states[transition.to] == &CurrentState())
            return nullptr;
        if (!timedOnly)
            return &transition;
    }
    return nullptr;
}

void LayerPlayer::Enter(const AnimatorState& state, float fade)
{
    for (const AnimatorMotion& motion : state.motions) {
        if (motion.objectClip)
            motion.objectClip->ReportMissingTargets(*_object);
        else if (!_binding->clips[motion.slot])
            Log::Error("{} has no clip \"{}\" for its state {}", _object->Name(), motion.modelClip, state.name);
    }
    // Drops the oldest state to make room. The next one then becomes the ground that SamplePose
    // takes in full, whatever its weight.
    if (_count == MaxPlaying) {
        std::shift_left(_playing.begin(), _playing.end(), 1);
        --_count;
    }
    _playing[_count++] = {.state = &state, .fade = fade};
    // The new entry has no lead yet, so this weighs its motions and gives it a rate before it is
    // advanced.
    RefreshPace(Current());
}

void LayerPlayer::Advance(float seconds, double phase, Playhead::EventQueue& passed)
{
    // The caller gives the phase as well as the seconds, so that a cut lands exactly on the exit
    // time and an event there counts as passed.
    Current().playhead.AdvanceTo(phase, Current().lead, CurrentState().loop, passed);

    std::size_t firstSeen = 0;
    // Older states jump with an empty clip and so raise nothing. The last state at full weight
    // hides those before it: weights of 1, 1 and 0.4 make firstSeen 1, and one entry is dropped.
    for (std::size_t i = 0; i < _count; ++i) {
        Playing& playing = _playing[i];
        if (&playing != &Current())
            playing.playhead.JumpTo(playing.playhead.Phase() + seconds * playing.rate, {}, playing.state->loop);
        playing.age += seconds;
        if (playing.Weight() == 1)
            firstSeen = i;
    }
    std::shift_left(_playing.begin(), _playing.begin() + _count, firstSeen);
    _count -= firstSeen;
}

void LayerPlayer::ApplyObjectClip(float fraction) const
{
    if (const ObjectClip* clip = Current().lead.object)
        clip->Apply(*_object, fraction * clip->Length());
}

void LayerPlayer::RefreshPace(Playing& playing) const
{
    const AnimatorState& state = *playing.state;
    // A parameter below zero counts as zero, which halts the state.
    const float speed = state.speed * (state.speedParameter < 0 ? 1 : std::max(_values[state.speedParameter], 0.0f));
    if (state.motions.size() == 1 && playing.lead) {
        playing.rate = speed / playing.lead.Length();
        return;
    }

    const BlendWeights weights = WeighMotions(state, _values);
    // A state without motions counts as one second long. Otherwise the length is a weighted sum:
    // lengths of 1 and 0.6 at weights of 0.5 each give 0.8, and so a rate of 1.25 at speed 1.
    float length = state.motions.empty() ? 1 : 0;
    float leadWeight = 0;
    Clip lead;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        const Clip& clip = _binding->clips[state.motions[i].slot];
        length += weights[i] * clip.Length();
        // On equal weights the earlier motion leads.
        if (weights[i] > leadWeight) {
            leadWeight = weights[i];
            lead = clip;
        }
    }

    // Clips with as many events stand for the same movement: the new lead takes up the count where the old one was,
    // though their timing may differ a little.
    if (lead.Events().size() != playing.lead.Events().size())
        playing.playhead.JumpTo(playing.playhead.Phase(), lead, state.loop);
    playing.lead = lead;
    playing.rate = speed / length;
}

void LayerPlayer::SamplePose(std::span<NodePose> nodes, const std::vector<bool>& mask) const
{
    // All players share these buffers, so sampling must not run on two threads at once.
    // SampleState has its own pair, because it writes into one of these while it works.
    static std::vector<NodePose> result, incoming;
    SampleState(_playing[0], CopyInto(result, nodes));
    for (std::size_t i = 1; i < _count; ++i) {
        SampleState(_playing[i], CopyInto(incoming, nodes));
        BlendPose(result, incoming, _playing[i].Weight());
    }
    // `nodes` is written only now, since every state above had to start from it as it was.
    for (std::size_t node = 0; node < nodes.size(); ++node) {
        if (mask[node])
            nodes[node] = result[node];
    }
}

void LayerPlayer::SampleState(const Playing& playing, std::span<NodePose> nodes) const
{
    const AnimatorState& state = *playing.state;
    const float fraction = playing.playhead.Fraction(state.loop);
    if (state.motions.size() <= 1) {
        playing.lead.SamplePose(fraction, nodes);
        return;
    }

    static std::vector<NodePose> below, incoming;
    CopyInto(below, nodes);
    const BlendWeights weights = WeighMotions(state, _values);
    // Dividing by the running total makes the blends add up to the weights: 0.2, 0.3 and 0.5 blend
    // in at 1, 0.6 and 0.5, which leaves shares of 0.2, 0.3 and 0.5.
    float total = 0;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        total += weights[i];
        _binding->clips[state.motions[i].slot].SamplePose(fraction, CopyInto(incoming, below));
        BlendPose(nodes, incoming, weights[i] / total);
    }
}

}
