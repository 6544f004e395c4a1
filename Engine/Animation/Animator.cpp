/*
 * Runs the layers of a controller and supplies their combined pose to a ModelPose. The setters,
 * Step and CurrentState all go through Prepare, which binds the controller to the model once. Step
 * moves the layers, resets the triggers they used, marks the pose as stale and raises events last;
 * SamplePose runs separately and lays the layers over each other in order.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/IAnimationEventListener.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"

#include <bit>

namespace Engine {

void Animator::Describe(Fields& fields)
{
    fields.Required("controller", _controller);
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (float* stored = FindValue(name, EAnimatorParameter::Bool))
        *stored = value ? 1 : 0;
}

void Animator::SetFloat(std::string_view name, float value)
{
    // Blends read their parameters when they are sampled; a pose kept from before would make a drawn run differ.
    if (float* stored = FindValue(name, EAnimatorParameter::Float)) {
        *stored = value;
        if (_pose)
            _pose->Invalidate();
    }
}

void Animator::SetTrigger(std::string_view name)
{
    if (float* stored = FindValue(name, EAnimatorParameter::Trigger)) {
        *stored = 1;
        // The bit's number is the parameter's index, the same numbering that
        // AnimatorTransition::triggers uses. MaxParameters keeps it within 32 bits.
        _triggers |= 1u << (stored - _values.data());
    }
}

void Animator::Step(float delta)
{
    Prepare();
    // A listener may step this animator again, so the queue is borrowed for the length of the call.
    Playhead::EventQueue events = std::move(_passedEvents);
    events.clear();

    std::uint32_t usedTriggers = 0;
    for (LayerPlayer& layer : _layers)
        usedTriggers |= layer.Step(delta, _triggers, events);
    // Cleared only after all layers have stepped, so that one trigger can serve a transition in
    // several layers during the same step.
    _triggers &= ~usedTriggers;
    // Takes the set bits from the lowest up: for binary 101 it zeroes value 0, then value 2.
    for (; usedTriggers != 0; usedTriggers &= usedTriggers - 1)
        _values[std::countr_zero(usedTriggers)] = 0;
    if (_pose)
        _pose->Invalidate();

    for (const ModelClipEvent* event : events)
        RaiseAnimationEvent(Object(), event->name);
    _passedEvents = std::move(events);
}

const std::string& Animator::CurrentState(std::size_t layer)
{
    Prepare();
    return _layers.at(layer).CurrentState().name;
}

void Animator::Awake()
{
    Prepare();
}

void Animator::Update()
{
    Step(Time::Delta());
}

void Animator::SamplePose(std::span<NodePose> nodes)
{
    for (std::size_t i = 0; i < _layers.size(); ++i)
        _layers[i].SamplePose(nodes, _binding->masks[i]);
}

void Animator::Prepare()
{
    // A set `_binding` marks the work as done. Without this test a later call would put the
    // initial values back over those already set and add the layers twice.
    if (_binding)
        return;
    _pose = GetComponent<ModelPose>();
    _binding = &_controller->BindingFor(_pose ? &_pose->GetModel() : nullptr);
    std::ranges::transform(_controller->Parameters(), _values.begin(), &AnimatorParameter::initial);
    for (const AnimatorLayer& layer : _controller->Layers())
        _layers.emplace_back(layer, *_binding, _values, Object());
    if (_pose)
        _pose->SetSource(Ref<IPoseSource>(this, Life()));
}

float* Animator::FindValue(std::string_view name, EAnimatorParameter type)
{
    Prepare();
    const int index = _controller->FindParameter(name, type);
    if (index < 0) {
        Log::Error("The animator of {} has no {} parameter \"{}\"", Object().Name(), NameOf(type), name);
        return nullptr;
    }
    return &_values[index];
}

}
