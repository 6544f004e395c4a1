#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DataNode;

/// A set of layers. In data it is a list of layer names, or `All`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Looks the names up, so keep the result where it is needed every frame. Throws for an unknown name.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return (bits >> (layer & 31)) & 1; }
    bool operator==(const LayerMask&) const = default;
};

/// The named layers and which of them touch which, from Assets/Layers.yaml. Layer 0 is the default.
class Layers {
public:
    explicit Layers(const DataNode& description);

    /// -1 for an unknown name.
    int Find(std::string_view name) const;
    /// The layer that a data file names.
    int Read(const DataNode& name) const;
    /// The layers whose colliders collide with, or set off triggers of, this one. The relation is symmetric.
    LayerMask Touching(int layer) const { return _touching[layer]; }

private:
    std::vector<std::string> _names;
    std::vector<LayerMask> _touching;
};

void ReadValue(const DataNode& node, LayerMask& value);

}
