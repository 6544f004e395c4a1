#pragma once

#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Layers.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>

namespace Engine {

/// Finds the running colliders near a place. Each layer has a tree of boxes to itself, so a ray against walls never
/// meets the crowd, and a layer that nobody asks for costs a query nothing. Private to this folder.
class ColliderIndex {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// After the collider's shape has changed.
    void Move(Collider& collider);

    /// Calls `visit(Collider&)` for at least every collider of the mask that reaches into a box.
    template <class Visit>
    void ForEachNear(const Bounds& area, LayerMask mask, Visit&& visit) const
    {
        const btDbvtVolume volume = VolumeOf(area);
        for (std::uint32_t layers = mask.bits; layers != 0; layers &= layers - 1) {
            if (const btDbvtNode* root = _layers[std::countr_zero(layers)].tree.m_root;
                root && Overlap(root->volume, volume))
                Descend(*root, volume, visit);
        }
    }

    /// The box that covers `box` all along a move.
    static Bounds Swept(const Bounds& box, Vec3 move)
    {
        return {box.center + move * 0.5f, box.extents + glm::abs(move) * 0.5f};
    }

private:
    struct Layer {
        btDbvt tree;
        int balancedLeaves = 0; ///< The size of the tree when it was last balanced.
    };

    using Lanes = float __attribute__((vector_size(sizeof(btVector3))));

    static btDbvtVolume VolumeOf(const Bounds& box)
    {
        return btDbvtVolume::FromCE(ToBullet(box.center), ToBullet(box.extents));
    }

    /// All axes at once and without branches, which the processor could not foresee.
    static bool Overlap(const btDbvtVolume& a, const btDbvtVolume& b)
    {
        const auto lanes = [](const btVector3& corner) { return std::bit_cast<Lanes>(corner.m_floats); };
        const auto meets = (lanes(a.Mins()) <= lanes(b.Maxs())) & (lanes(b.Mins()) <= lanes(a.Maxs()));
        return (meets[0] & meets[1] & meets[2]) != 0;
    }

    /// From a node that overlaps the volume.
    template <class Visit>
    static void Descend(const btDbvtNode& node, const btDbvtVolume& volume, Visit& visit)
    {
        if (node.isleaf()) {
            visit(*static_cast<Collider*>(node.data));
            return;
        }
        const bool first = Overlap(node.childs[0]->volume, volume);
        const bool second = Overlap(node.childs[1]->volume, volume);
        if (first)
            Descend(*node.childs[0], volume, visit);
        if (second)
            Descend(*node.childs[1], volume, visit);
    }

    std::array<Layer, std::numeric_limits<decltype(LayerMask::bits)>::digits> _layers;
};

}
