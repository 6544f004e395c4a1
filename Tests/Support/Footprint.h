#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Service.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tests {

using namespace Engine;

/// What is drawn of a thing, seen from above: the points of a model's nodes where the object that draws them puts them.
class Footprint {
public:
    /// The whole model when `node` is empty, else that node with all below it.
    Footprint(const SceneObject& drawer, const std::string& model, const std::string& node = "")
    {
        const Model& drawn = Service<AssetLibrary>().Load<Model>(model);
        const int top = node.empty() ? -1 : drawn.FindNode(node);
        const Mat4 placement = drawer.WorldMatrix();
        for (int index = 0; index < static_cast<int>(drawn.Nodes().size()); ++index) {
            const ModelNode& part = drawn.Nodes()[index];
            if (part.mesh < 0 || (top >= 0 && !drawn.IsUnder(index, top)))
                continue;
            for (const ModelSurface& surface : drawn.Meshes()[part.mesh].surfaces) {
                for (const ModelVertex& vertex : surface.vertices)
                    _points.push_back(Flatten(Vec3(placement * part.restMatrix * Vec4(vertex.position, 1))));
            }
        }
    }

    /// Where the middle of a circle of `radius`, coming straight at `middle` from the side `side`, first meets it.
    Vec3 FirstTouch(Vec3 middle, Vec3 side, float radius) const
    {
        middle = Flatten(middle);
        float farthest = 0;
        for (const Vec3& point : _points) {
            const Vec3 offset = point - middle;
            const float along = glm::dot(offset, side);
            const float squaredAside = SquaredLength(offset) - along * along;
            if (squaredAside <= radius * radius)
                farthest = std::max(farthest, along + std::sqrt(radius * radius - squaredAside));
        }
        return middle + side * farthest;
    }

private:
    std::vector<Vec3> _points;
};

}
