#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/LayerPlayer.h"
#include "Engine/Rendering/ModelPose.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Runs an AnimatorController on the ModelPose of its own object, or on the objects below it where the states are
/// object clips. While enabled it steps itself by the scaled delta; while disabled it waits for Step. A step only
/// moves clocks: bones are sampled when somebody asks for the pose. Events go to the IAnimationEventListeners on
/// its object.
///
///     Animator: {controller: Configs/Animators/Walker, enabled: false}
class Animator final : public Component, public IPoseSource {
public:
    void Describe(Fields& fields) override;

    const AnimatorController& Controller() const { return *_controller; }

    // A name that the controller lacks, or has with another type, is logged as an error.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);

    /// Takes the transitions that hold, advances, and then raises the events that were passed.
    void Step(float delta);

    const std::string& CurrentState(std::size_t layer = 0);

private:
    void Awake() override;
    void Update() override;
    void SamplePose(std::span<NodePose> nodes) override;

    /// Its parameters may be set before it wakes, so whatever comes first calls this.
    void Prepare();
    float* FindValue(std::string_view name, EAnimatorParameter type);

    const AnimatorController* _controller = nullptr;

    const AnimatorBinding* _binding = nullptr;
    Ref<ModelPose> _pose;
    std::array<float, AnimatorController::MaxParameters> _values{};
    std::uint32_t _triggers = 0; ///< A bit for each one that is set: most transitions are ruled out by this alone.
    std::vector<LayerPlayer> _layers;
    Playhead::EventQueue _passedEvents;
};

}
