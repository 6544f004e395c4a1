#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Math/Math.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class EAnimatorParameter { Bool, Float, Trigger };
constexpr auto EnumNames(EAnimatorParameter)
{
    return std::array{"Bool", "Float", "Trigger"};
}

struct AnimatorParameter {
    std::string name;
    EAnimatorParameter type = EAnimatorParameter::Bool;
    float initial = 0;
};

/// A test of one parameter. A bool or trigger counts as 1 while it is set.
struct AnimatorCondition {
    enum class ETest { Less, Equal, Greater };

    bool Holds(std::span<const float> values) const;

    int parameter = 0;
    ETest test = ETest::Equal;
    float value = 1;
};

struct AnimatorTransition {
    std::size_t to = 0;
    std::vector<AnimatorCondition> conditions;
    std::uint32_t triggers = 0;    ///< A bit for each trigger that it needs; taking it resets them.
    std::optional<float> exitTime; ///< In lengths of the state's clip.
    float fade = 0;                ///< Seconds.
};

/// One clip of a state.
struct AnimatorMotion {
    std::string modelClip;
    const ObjectClip* objectClip = nullptr;
    Vec2 at;              ///< The blend parameters' values at which it plays alone.
    std::size_t slot = 0; ///< In AnimatorBinding::clips.
};

struct AnimatorState {
    std::string name;
    std::vector<AnimatorMotion> motions; ///< Without any, the layers below show through.
    std::vector<int> blendParameters;    ///< One or two where there are several motions.
    bool loop = false;
    float speed = 1;
    int speedParameter = -1;
    std::vector<AnimatorTransition> transitions; ///< All that may leave it, in order of priority.
};

struct AnimatorLayer {
    std::string mask;                  ///< The node that, with all below it, the layer moves; empty for all.
    std::vector<AnimatorState> states; ///< It begins in the first.
};

/// What a controller's names mean in one model.
struct AnimatorBinding {
    std::vector<Clip> clips;              ///< Empty where the model lacks the clip.
    std::vector<std::vector<bool>> masks; ///< By layer and node.
};

/// The state machine that an Animator runs. It names clips and nodes, so one serves every model that has them.
///
///     type: AnimatorController
///     parameters: {IsMoving: Bool, Attack: Trigger, MovementSpeed: 1}    # a number is a float's first value
///     layers:
///       - states:
///           Idle: {clip: Idle, loop: true}
///           Walk: {clip: Walk, loop: true, speed: 1, speedParameter: MovementSpeed}
///           Attack: {clip: Attack}
///           Strafe: {loop: true, blend: [X, Y], clips: {Stand: [0, 0], Left: [-1, 0], Right: [1, 0]}}
///           Shake: {objectClip: Configs/Clips/Shake}
///         transitions:
///           - {to: Attack, when: [Attack], fade: 0.05}                   # from any state
///           - {from: [Idle], to: Walk, when: [IsMoving, MovementSpeed > 0.1]}
///           - {from: [Walk], to: Idle, when: [not IsMoving]}
///           - {from: [Attack], to: Idle, exitTime: 0.9}
///       - mask: Chest
///         states: {Free: {}, ...}
///
/// The first transition that holds wins. If it leads to the current state it restarts that state when it has a
/// trigger or an exit time, and otherwise keeps the layer there. A trigger stays set until a transition uses it.
class AnimatorController final : public Config {
public:
    static constexpr std::size_t MaxParameters = 32;
    static constexpr std::size_t MaxMotionsInState = 12;

    void Describe(Fields& fields) override;

    std::span<const AnimatorParameter> Parameters() const { return _parameters; }
    /// The index of the parameter of that name and type, or -1.
    int FindParameter(std::string_view name, EAnimatorParameter type) const;
    std::span<const AnimatorLayer> Layers() const { return _layers; }

    /// Worked out once for each model; null stands for an object without one.
    const AnimatorBinding& BindingFor(const Model* model) const;

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
    mutable std::map<const Model*, AnimatorBinding> _bindings;
};

}
