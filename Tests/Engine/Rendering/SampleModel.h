#pragma once

#include "Engine/Rendering/ModelPose.h"

#include <string>

namespace Tests {

/// The text of a small model, in glTF's axes. `Gem` (at x = 2) and `Skin` (bound to the bone `Arm`) show the same
/// white octahedron of radius 1; `Tip` is a socket on `Arm`, which the clip `Swing` moves and turns.
std::string SampleModelText();
/// A binary glTF file of such a text and the sample's numbers.
std::string SampleModelFile(std::string text = SampleModelText());

/// Places the sample's `Arm`, and counts how often it is asked to.
struct ArmSource final : Engine::Owner, Engine::IPoseSource {
    explicit ArmSource(Engine::ModelPose& pose)
        : node(pose.GetModel().FindNode("Arm"))
    {
        pose.SetSource(this);
    }

    void SamplePose(std::span<Engine::NodePose> nodes) override
    {
        nodes[node] = arm;
        ++sampleCount;
    }

    int node;
    Engine::NodePose arm;
    int sampleCount = 0;
};

}
