#pragma once

#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/Roster.h"
#include "Engine/Scene/Component.h"

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Model;
class ModelPose;

/// The nodes of a model that are drawn together. Renderers with equal parts share a draw call.
struct ModelPart {
    const Model* model = nullptr;
    std::vector<std::string> nodes;  ///< Each with all below it; empty for the whole model.
    std::vector<std::string> except; ///< Left out, with all below them.
    std::string pivot;               ///< The node that lies at the object's origin; empty for the model's own origin.
    bool posed = false;

    auto operator<=>(const ModelPart&) const = default;
};

/// Draws a model, or some of its nodes, at its object. Without a pivot it follows the nearest ModelPose on or above
/// its object, if that is of the same model.
///
///     MeshRenderer:
///       model: Models/Props/Car    # may be left out under a ModelPose
///       nodes: [WheelRearLeft]     # see ModelPart, also for `except` and `pivot`
///       pivot: WheelRearLeft
///       outline: 0.03              # width; also `outlineColor`
///       castsShadow: true
///       showsThrough: false        # a flat silhouette where something covers it (Lighting's `silhouette`)
///       blobRadius: 0.55           # or [x, z]: a soft patch on the ground below; the only shadow at low quality
///       spin: 170                  # degrees a second about its own y, from a random angle; only the picture turns
///       emissionScale: 1           # how much of "_Emission" shows
///       tint: FFFFFF               # the first values of the properties; also `emission` and `dither`
class MeshRenderer final : public Component, public RosterMember<MeshRenderer> {
public:
    void Describe(Fields& fields) override;

    /// "_Emission" brightens the lit colour; "_Tint" multiplies it, and its alpha dissolves the mesh.
    /// Any other name throws.
    void SetColor(std::string_view property, Color value);
    Color Tint() const { return _tint; }
    /// "_Dither" dissolves the mesh, from 0 (whole) to 1 (gone). Any other name throws.
    void SetFloat(std::string_view property, float value);

private:
    friend class MeshQueue;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static Color MeshRenderer::* ColorProperty(std::string_view name);
    static float MeshRenderer::* FloatProperty(std::string_view name);

    ModelPart _part;
    Outline _outline;
    bool _castsShadow = true;
    bool _showsThrough = false;
    Vec2 _blobRadius;
    float _spin = 0;
    float _spinStart = 0;
    Color _emission = Colors::Black;
    float _emissionScale = 1;
    Color _tint = Colors::White;
    float _dither = 0;
    Ref<ModelPose> _pose;
    int _partNumber = -1; ///< Given by the RenderScene.
};

}
