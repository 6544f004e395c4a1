#pragma once

#include "Engine/Rendering/Model.h"
#include "Engine/Scene/Component.h"

#include <span>
#include <vector>

namespace Engine {

/// What moves a ModelPose's nodes.
class IPoseSource {
public:
    /// Overwrites the nodes it animates; they all arrive in their rest pose. Whether this is called depends on what
    /// is drawn, so it must change nothing else.
    virtual void SamplePose(std::span<NodePose> nodes) = 0;

protected:
    ~IPoseSource() = default;
};

/// The current placement of one model's nodes, for the MeshRenderers and NodeAttachments on and below its object.
/// It is worked out only when somebody asks, so a character that is not drawn costs nothing.
class ModelPose final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Usable before the component wakes.
    const Model& GetModel() const { return *_model; }

    void SetSource(Ref<IPoseSource> source);
    /// For the source to call whenever it would now sample something else.
    void Invalidate() { _isStale = true; }

    /// From each node's space to this object's.
    std::span<const Mat4> Matrices();

private:
    const Model* _model = nullptr;
    Ref<IPoseSource> _source;
    std::vector<Mat4> _matrices;
    bool _isStale = true;
};

}
