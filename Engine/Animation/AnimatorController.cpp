/*
 * Reads a controller's config into parameters, states and transitions that refer to each other by
 * number, and binds the result to models. Describe fills `_parameters` before it runs LayerReader,
 * because states and conditions look their parameters up there. A wrong parameter or state name
 * therefore fails while loading, at the node that holds it. Clip and mask names are resolved
 * later, by BindingFor, once for each model.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace Engine {
namespace {

constexpr float DefaultFade = 0.1f;

/// A value kept as it was written, since what it names is known only once the whole file has been read.
struct Written {
    DataNode node;
};

void ReadValue(const DataNode& node, Written& written)
{
    written.node = node;
}

// One state as written, which LayerReader::ReadState turns into an AnimatorState. Naming no clip
// at all is allowed and gives a state without motions.
struct StateData {
    void Describe(Fields& fields)
    {
        fields.Data("clip", clip);
        fields.Data("objectClip", objectClip);
        fields.Data("blend", blend);
        fields.Data("clips", clips);
        fields.Data("loop", loop);
        fields.Data("speed", speed);
        fields.Data("speedParameter", speedParameter);

        const std::size_t blended = clips.node.Entries().size();
        fields.Check(!clip.empty() + (objectClip != nullptr) + (blended > 0) <= 1, "clip",
            "only one of clip, objectClip and clips");
        // Each needs the other: `blend: [X]` without clips fails, and so do clips without a blend.
        fields.Check(
            blend.size() <= 2 && blend.empty() == (blended == 0), "blend", "one or two parameters together with clips");
        // BlendWeights is an array of this fixed size with one place for each motion, so a longer
        // list would run past its end.
        fields.Check(blended <= AnimatorController::MaxMotionsInState, "clips", "fewer clips");
        fields.Check(speed >= 0, "speed", "0 or more");
    }

    std::string clip;
    const ObjectClip* objectClip = nullptr;
    std::vector<Written> blend;
    Written clips;
    bool loop = false;
    float speed = 1;
    std::optional<Written> speedParameter;
};

struct TransitionData {
    void Describe(Fields& fields)
    {
        fields.Data("from", from);
        fields.Required("to", to);
        fields.Data("when", when);
        fields.Data("exitTime", exitTime);
        fields.Data("fade", fade);
        fields.Check(!when.empty() || exitTime, "to", "a `when` or an `exitTime` as well");
        // A missing exitTime counts as 1 here merely to pass the check; it stays unset in the
        // data.
        fields.Check(exitTime.value_or(1) > 0, "exitTime", "more than 0");
        fields.Check(fade >= 0, "fade", "0 or more");
    }

    std::vector<Written> from;
    Written to;
    std::vector<Written> when;
    std::optional<float> exitTime;
    float fade = DefaultFade;
};

// The states stay raw nodes so that ReadState can take each one's name from its key. The first
// entry becomes the state that the layer begins in.
struct LayerData {
    void Describe(Fields& fields)
    {
        fields.Data("mask", mask);
        fields.Required("states", states);
        fields.Data("transitions", transitions);
        fields.Check(!states.node.Entries().empty(), "states", "at least one state");
    }

    std::string mask;
    Written states;
    std::vector<TransitionData> transitions;
};

// Accepts a finite number that fills the whole text: "0.5" gives 0.5, while "", "0.5x" and "inf"
// give nothing.
std::optional<float> ParseNumber(std::string_view text)
{
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return {};
    return number;
}

// Text that is not a number must name a type, and the initial value then stays 0. So
// `MovementSpeed: 1` is a Float that starts at 1 and `Attack: Trigger` a Trigger that starts
// unset.
AnimatorParameter ReadParameter(const DataNode& node)
{
    if (const std::optional<float> initial = ParseNumber(node.Text()))
        return {node.Key(), EAnimatorParameter::Float, *initial};
    AnimatorParameter parameter{node.Key()};
    ReadValue(node, parameter.type);
    return parameter;
}

/// Turns layers as they were written into layers that refer to parameters and states by number.
class LayerReader {
public:
    explicit LayerReader(const AnimatorController& controller)
        : _controller(controller)
    {
    }

    AnimatorLayer Read(const LayerData& data)
    {
        AnimatorLayer layer{data.mask};
        for (const DataNode& state : data.states.node.Entries())
            layer.states.push_back(ReadState(state));
        // All states must be in the layer by now, since a transition finds its target by name and
        // is copied into the states that it leaves.
        for (const TransitionData& transition : data.transitions)
            AddTransition(transition, layer);
        return layer;
    }

private:
    AnimatorState ReadState(const DataNode& node)
    {
        StateData data;
        Fields::ReadInto(node, data);
        // An object clip that loops by itself makes the state loop even without `loop: true`.
        AnimatorState state{.name = node.Key(),
            .loop = data.loop || (data.objectClip && data.objectClip->Loops()),
            .speed = data.speed};
        if (data.speedParameter)
            state.speedParameter = FloatParameter(data.speedParameter->node.Text(), data.speedParameter->node);
        for (const Written& parameter : data.blend)
            state.blendParameters.push_back(FloatParameter(parameter.node.Text(), parameter.node));

        if (!data.clip.empty() || data.objectClip)
            state.motions.push_back({data.clip, data.objectClip, {}, _motionCount++});
        for (const DataNode& clip : data.clips.node.Entries()) {
            Vec2 at;
            if (data.blend.size() == 1)
                ReadValue(clip, at.x);
            else
                ReadValue(clip, at);
            // Two motions at the same place would make WeighByPlace divide by a squared distance
            // of zero.
            if (std::ranges::count(state.motions, at, &AnimatorMotion::at) > 0)
                clip.Fail("expected a place of its own in the blend");
            state.motions.push_back({clip.Key(), nullptr, at, _motionCount++});
        }
        return state;
    }

    // Puts a copy into each state that the transition may leave, so every state's own list keeps
    // the written order, which is the order of priority. An empty `from` stands for all the
    // layer's states, including the target itself.
    void AddTransition(const TransitionData& data, AnimatorLayer& layer) const
    {
        AnimatorTransition transition{
            .to = StateIndex(layer, data.to.node), .exitTime = data.exitTime, .fade = data.fade};
        for (const Written& text : data.when) {
            const AnimatorCondition condition = ReadCondition(text.node);
            transition.conditions.push_back(condition);
            // If Attack is parameter 1, this adds bit 1, so the mask gains the value 2. Animator
            // keeps its set triggers in the same numbering, so the two masks can be compared
            // directly.
            if (_controller.Parameters()[condition.parameter].type == EAnimatorParameter::Trigger)
                transition.triggers |= 1u << condition.parameter;
        }
        for (const Written& from : data.from)
            layer.states[StateIndex(layer, from.node)].transitions.push_back(transition);
        if (data.from.empty()) {
            for (AnimatorState& state : layer.states)
                state.transitions.push_back(transition);
        }
    }

    // Splits the text at white space, so the spaces around the operator matter. "MovementSpeed >
    // 0.1" becomes that parameter's index, Greater and 0.1, whereas "MovementSpeed>0.1" is a
    // single word and fails as an unknown parameter.
    AnimatorCondition ReadCondition(const DataNode& node) const
    {
        using ETest = AnimatorCondition::ETest;
        static const std::map<std::string, ETest> tests{
            {"<", ETest::Less}, {"==", ETest::Equal}, {">", ETest::Greater}};

        std::istringstream text(node.Text());
        const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
        if (words.size() == 1) {
            const int trigger = _controller.FindParameter(words[0], EAnimatorParameter::Trigger);
            // A lone name is tried as a trigger first and then as a bool, so a trigger wins if
            // both exist, and the error for an unknown name speaks of a Bool.
            return {trigger >= 0 ? trigger : Parameter(words[0], EAnimatorParameter::Bool, node), ETest::Equal, 1};
        }
        // Only bools can be negated; "not Attack" fails when Attack is a trigger.
        if (words.size() == 2 && words[0] == "not")
            return {Parameter(words[1], EAnimatorParameter::Bool, node), ETest::Equal, 0};
        if (words.size() == 3 && tests.contains(words[1])) {
            if (const std::optional<float> number = ParseNumber(words[2]))
                return {FloatParameter(words[0], node), tests.at(words[1]), *number};
        }
        // Three words with a known operator also end here when the last one is not a number.
        node.Fail("expected \"Name\", \"not Name\", or \"Name > 0.5\" with <, == or >");
    }

    // Turns the -1 of FindParameter into a failure at `where`, so that callers can use the result
    // as an index without a test.
    int Parameter(const std::string& name, EAnimatorParameter type, const DataNode& where) const
    {
        const int index = _controller.FindParameter(name, type);
        if (index < 0)
            where.Fail(fmt::format("there is no {} parameter \"{}\"", NameOf(type), name));
        return index;
    }

    int FloatParameter(const std::string& name, const DataNode& where) const
    {
        return Parameter(name, EAnimatorParameter::Float, where);
    }

    // Searches just the given layer, so a transition cannot lead into another one.
    static std::size_t StateIndex(const AnimatorLayer& layer, const DataNode& name)
    {
        const auto state = std::ranges::find(layer.states, name.Text(), &AnimatorState::name);
        if (state == layer.states.end())
            name.Fail(fmt::format("this layer has no state \"{}\"", name.Text()));
        return static_cast<std::size_t>(state - layer.states.begin());
    }

    const AnimatorController& _controller;
    // Runs on across states and layers, because one reader serves the whole controller. If the
    // first state has one motion and the next has three, they take slots 0 and 1 to 3, and the
    // next layer goes on from there.
    std::size_t _motionCount = 0;
};

// Without a mask every node is marked. A mask node that the model lacks throws, unlike a missing
// clip, which just leaves an empty entry in the binding.
std::vector<bool> MaskOf(const AnimatorLayer& layer, const Model& model)
{
    std::vector<bool> mask(model.Nodes().size(), true);
    if (layer.mask.empty())
        return mask;
    const int root = model.FindNode(layer.mask);
    if (root < 0)
        throw AssetError(fmt::format("{}: there is no node \"{}\" to mask a layer with", model.Path(), layer.mask));
    for (std::size_t node = 0; node < mask.size(); ++node)
        mask[node] = model.IsUnder(static_cast<int>(node), root);
    return mask;
}

}

bool AnimatorCondition::Holds(std::span<const float> values) const
{
    const float current = values[parameter];
    // Equal is an exact comparison. That suits bools and triggers, which are stored as 0 or 1; a
    // float has to match to the last bit.
    return test == ETest::Equal ? current == value : test == ETest::Less ? current < value : current > value;
}

void AnimatorController::Describe(Fields& fields)
{
    Written parameters;
    std::vector<LayerData> layers;
    fields.Data("parameters", parameters);
    fields.Required("layers", layers);
    // Triggers are kept as bits of a 32-bit mask, numbered by parameter, so raising this limit
    // means widening those masks too.
    fields.Check(parameters.node.Entries().size() <= MaxParameters, "parameters", "fewer parameters");
    fields.Check(!layers.empty(), "layers", "at least one layer");

    for (const DataNode& parameter : parameters.node.Entries())
        _parameters.push_back(ReadParameter(parameter));
    LayerReader reader(*this);
    for (const LayerData& layer : layers)
        _layers.push_back(reader.Read(layer));
}

int AnimatorController::FindParameter(std::string_view name, EAnimatorParameter type) const
{
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].type == type && _parameters[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The references stay valid when more models are added, since a std::map does not move its
// elements. Animator relies on this by keeping a pointer to its binding.
const AnimatorBinding& AnimatorController::BindingFor(const Model* model) const
{
    if (const auto known = _bindings.find(model); known != _bindings.end())
        return known->second;

    AnimatorBinding binding;
    for (const AnimatorLayer& layer : _layers) {
        // An entry is added even without a model, so that masks can still be indexed by layer.
        binding.masks.push_back(model ? MaskOf(layer, *model) : std::vector<bool>());
        for (const AnimatorState& state : layer.states) {
            for (const AnimatorMotion& motion : state.motions) {
                const ModelClip* clip = model && !motion.objectClip ? model->FindClip(motion.modelClip) : nullptr;
                // The nesting of these loops must follow the order in which LayerReader numbers
                // the slots, and a clip that was not found still takes its place; skipping it
                // would shift all later slots.
                binding.clips.push_back({clip, motion.objectClip});
            }
        }
    }
    return _bindings.emplace(model, std::move(binding)).first->second;
}

}
