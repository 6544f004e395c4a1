#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/Playhead.h"

#include <array>
#include <cstdint>
#include <span>

namespace Engine {

class SceneObject;

/// Runs one layer of a controller for an Animator: the current state, and those still fading out under it.
class LayerPlayer {
public:
    /// `values` are the Animator's parameters, which outlive this.
    LayerPlayer(
        const AnimatorLayer& layer, const AnimatorBinding& binding, std::span<const float> values, SceneObject& object);

    const AnimatorState& CurrentState() const { return *Current().state; }

    /// Appends the current state's events to `passed`. `triggers` has a bit for each trigger that is set; it returns
    /// those that it used.
    std::uint32_t Step(float delta, std::uint32_t triggers, Playhead::EventQueue& passed);
    /// Lays the layer over `nodes`, where `mask` lets it.
    void SamplePose(std::span<NodePose> nodes, const std::vector<bool>& mask) const;

private:
    static constexpr std::size_t MaxPlaying = 4;

    struct Playing {
        const AnimatorState* state = nullptr;
        Playhead playhead;
        Clip lead;      ///< The heaviest clip, which alone raises events.
        float rate = 0; ///< Lengths a second.
        float fade = 0;
        float age = 0;

        float Weight() const { return age < fade ? age / fade : 1; }
    };

    Playing& Current() { return _playing[_count - 1]; }
    const Playing& Current() const { return _playing[_count - 1]; }

    const AnimatorTransition* FindTransition(double phase, std::uint32_t triggers, bool timedOnly) const;
    void Enter(const AnimatorState& state, float fade);
    void Advance(float seconds, double phase, Playhead::EventQueue& passed);
    void ApplyObjectClip(float fraction) const;
    void RefreshPace(Playing& playing) const;
    void SampleState(const Playing& playing, std::span<NodePose> nodes) const;

    const AnimatorLayer* _layer;
    const AnimatorBinding* _binding;
    std::span<const float> _values;
    SceneObject* _object;
    std::array<Playing, MaxPlaying> _playing; ///< Oldest first.
    std::size_t _count = 0;
};

}
