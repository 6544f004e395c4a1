#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {

class Model;
class ModelPose;

/// Keeps its object's position and rotation on a bone or socket, the same whether or not anything is drawn.
///
///     NodeAttachment: {node: HandRight}                      # of the nearest ModelPose above; moved every frame
///     NodeAttachment: {node: Head, everyFrame: false}        # moved only when enabled, disabled or snapped
///     NodeAttachment: {model: Models/Props/Car, node: Smoke} # of a still model at the parent; placed once, on waking
class NodeAttachment final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Moves the object onto the node now, ahead of the late update.
    void Snap();

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    const Model* _model = nullptr;
    std::string _nodeName;
    bool _everyFrame = true; ///< Following a node has the whole pose worked out, which adds up in a crowd.
    Ref<ModelPose> _pose;
    int _node = -1;
};

}
