/*
 * Turns parsed nodes into engine values, one overload per type. Numbers, text and flags come from
 * the node's own accessors, vectors are filled component by component, and the composite types
 * build on vectors. Malformed input ends in an exception raised through the node, which knows its
 * place in the file. A target may already be partly written by then.
 */
#include "Engine/Assets/ReadValue.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

namespace {

// A scalar is read again for every component, so 2 becomes (2, 2, 2) in a Vec3. A list must have
// exactly as many items as the vector has components.
template <class Vector>
void ReadVector(const DataNode& node, Vector& value)
{
    for (int i = 0; i < Vector::length(); ++i)
        ReadValue(node.IsScalar() ? node : node.Items(Vector::length())[i], value[i]);
}

// The limits of T are passed as the accepted range, so the cast cannot change the number: for
// unsigned, -1 is out of range.
template <class T>
T ReadInteger(const DataNode& node)
{
    return static_cast<T>(node.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}

void ReadValue(const DataNode& node, bool& value)
{
    value = node.Bool();
}
void ReadValue(const DataNode& node, int& value)
{
    value = ReadInteger<int>(node);
}
void ReadValue(const DataNode& node, unsigned& value)
{
    value = ReadInteger<unsigned>(node);
}
void ReadValue(const DataNode& node, float& value)
{
    value = static_cast<float>(node.Number());
}
// Null gives an empty string, so a key without a value is accepted here.
void ReadValue(const DataNode& node, std::string& value)
{
    value = node.IsNull() ? "" : node.Text();
}
void ReadValue(const DataNode& node, Vec2& value)
{
    ReadVector(node, value);
}
void ReadValue(const DataNode& node, Vec3& value)
{
    ReadVector(node, value);
}
void ReadValue(const DataNode& node, Vec4& value)
{
    ReadVector(node, value);
}
void ReadValue(const DataNode& node, Vec2i& value)
{
    ReadVector(node, value);
}

void ReadValue(const DataNode& node, Quat& value)
{
    // Called only for its check: ReadVector would otherwise spread a single number over all three
    // angles.
    node.Items(3);
    Vec3 degrees;
    ReadVector(node, degrees);
    value = Euler(degrees);
}

void ReadValue(const DataNode& node, Color& value)
{
    Vec4 parts;
    if (node.IsScalar()) {
        // Six digits get an opaque alpha. FF8000 becomes FF8000FF, whose bytes 255, 128, 0, 255
        // divide to about (1, 0.5, 0, 1).
        const std::string hex = node.Text().size() == 6 ? node.Text() + "FF" : node.Text();
        std::uint32_t bits = 0;
        const char* end = hex.data() + hex.size();
        // Parsing stops at the first character that is not a hex digit, so reaching the end proves
        // that all eight are.
        if (hex.size() != 8 || std::from_chars(hex.data(), end, bits, 16).ptr != end)
            node.Fail(fmt::format("expected a colour RRGGBB or RRGGBBAA, found '{}'", node.Text()));
        parts = Vec4(bits >> 24, (bits >> 16) & 255, (bits >> 8) & 255, bits & 255) / 255.0f;
    } else {
        // List components are taken as written, without the division by 255.
        ReadVector(node, parts);
    }
    value = {parts.x, parts.y, parts.z, parts.w};
}

void ReadValue(const DataNode& node, Bounds& value)
{
    const DataNode* center = node.Find("center");
    const DataNode* extents = node.Find("extents");
    // With both keys found, a size of two means there is no other key, so a misspelt or extra one
    // is reported.
    if (!center || !extents || node.Entries().size() != 2)
        node.Fail("expected {center: [x, y, z], extents: [x, y, z]}");
    ReadVector(*center, value.center);
    ReadVector(*extents, value.extents);
    if (glm::any(glm::lessThan(value.extents, Vec3())))
        extents->Fail("expected extents that are not negative");
}

void ReadValue(const DataNode& node, Rect& value)
{
    Vec4 parts;
    ReadVector(node, parts);
    value = {{parts.x, parts.y}, {parts.z, parts.w}};
}

void ReadValue(const DataNode& node, Curve& value)
{
    // A lone number makes a curve from that one value instead of from keys.
    if (node.IsScalar()) {
        value = Curve(static_cast<float>(node.Number()));
        return;
    }
    std::vector<Vec2> keys;
    for (const DataNode& item : node.Items()) {
        // Each key must be a pair; without this check a bare number would serve as both time and
        // value.
        item.Items(2);
        ReadVector(item, keys.emplace_back());
        // Equal times are refused too: after [0, 1], a key [0, 2] fails.
        if (keys.size() > 1 && keys.back().x <= keys[keys.size() - 2].x)
            item.Fail("expected the keys of a curve in ascending time");
    }
    if (keys.empty())
        node.Fail("expected a curve with at least one key");
    value = Curve(std::move(keys));
}

// The match is exact, including case. With names Left and Right, "Right" gives 1, which the enum
// overload casts directly, so names must stand in the order of the enum's values.
std::size_t ReadChoice(const DataNode& node, std::span<const char* const> names)
{
    const auto found = std::ranges::find(names, node.Text());
    if (found == names.end())
        node.Fail(fmt::format("expected one of {}, found '{}'", fmt::join(names, ", "), node.Text()));
    return static_cast<std::size_t>(found - names.begin());
}

}
