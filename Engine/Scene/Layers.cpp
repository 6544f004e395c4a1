/*
 * Turns layer names from data into bit positions, and lists of names into 32-bit masks. A layer's
 * place among the entries of the description is its number, so their order in the data decides the
 * bits.
 */
#include "Engine/Scene/Layers.h"

#include "Engine/Assets/DataNode.h"
#include "Engine/Core/Service.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = Service<Layers>().Find(name);
        if (layer < 0)
            throw std::invalid_argument(fmt::format("There is no layer {}", name));
        mask.bits |= 1u << layer;
    }
    return mask;
}

Layers::Layers(const DataNode& description)
{
    for (const DataNode& layer : description.Entries())
        _names.push_back(layer.Key());
    // One bit of a 32-bit mask per layer.
    if (_names.empty() || _names.size() > 32)
        description.Fail("expected 1 to 32 layers");

    _touching.resize(_names.size());
    // All names are in by now, so an entry may name a layer further down.
    for (const DataNode& entry : description.Entries()) {
        const int layer = Find(entry.Key());
        for (const DataNode& name : entry.Items()) {
            const int other = Read(name);
            // Both sides are marked: if layer 0 names layer 2, layer 0 gains bit 2 (value 4) and
            // layer 2 gains bit 0 (value 1).
            _touching[layer].bits |= 1u << other;
            _touching[other].bits |= 1u << layer;
        }
    }
}

int Layers::Find(std::string_view name) const
{
    const auto found = std::ranges::find(_names, name);
    return found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

int Layers::Read(const DataNode& name) const
{
    const int layer = Find(name.Text());
    if (layer < 0)
        name.Fail(fmt::format("expected a layer ({}), found '{}'", fmt::join(_names, ", "), name.Text()));
    return layer;
}

void ReadValue(const DataNode& node, LayerMask& value)
{
    if (node.IsScalar() && node.Text() == "All") {
        value = LayerMask::All();
        return;
    }
    value = {};
    for (const DataNode& name : node.Items())
        value.bits |= 1u << Service<Layers>().Read(name);
}

}
