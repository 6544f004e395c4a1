#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {

class Model;
class ModelPose;

/// Keeps its object's position and rotation on a bone or socket, the same whether or not anything is drawn.
///
///     NodeAttachment: {node: HandRight}                      # of the nearest ModelPose above; moved every frame
///     NodeAttachment: {model: Models/Props/Car, node: Smoke} # of a still model at the parent; placed once, on waking
class NodeAttachment final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Snap();

    const Model* _model = nullptr;
    std::string _nodeName;
    Ref<ModelPose> _pose;
    int _node = -1;
};

}
