#include "Engine/Physics/ColliderIndex.h"

namespace Engine {

namespace {

/// A moving collider's box is this much too large, so that most moves leave the tree alone.
constexpr float MoveSlack = 0.25f;
constexpr int LeastLeavesToBalance = 16;
/// Bullet pairs up groups this small exactly, which takes cubic time.
constexpr int ExactGroupSize = 4;

}

void ColliderIndex::Add(Collider& collider)
{
    Layer& layer = _layers[collider._layer];
    collider._leaf = layer.tree.insert(VolumeOf(collider._shape.Enclosure()), &collider);

    // A row of walls added one after the other would leave a tree as deep as a list.
    if (layer.tree.m_leaves >= std::max(LeastLeavesToBalance, 2 * layer.balancedLeaves)) {
        layer.tree.optimizeTopDown(ExactGroupSize);
        layer.balancedLeaves = layer.tree.m_leaves;
    }
}

void ColliderIndex::Remove(Collider& collider)
{
    Layer& layer = _layers[collider._layer];
    layer.tree.remove(std::exchange(collider._leaf, nullptr));
    if (layer.tree.empty())
        layer.balancedLeaves = 0;
}

void ColliderIndex::Move(Collider& collider)
{
    btDbvtVolume volume = VolumeOf(collider._shape.Enclosure());
    _layers[collider._layer].tree.update(collider._leaf, volume, MoveSlack);
}

}
