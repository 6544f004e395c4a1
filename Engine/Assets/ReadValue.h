#pragma once

#include "Engine/Assets/DataNode.h"
#include "Engine/Core/Enum.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"

#include <span>
#include <string>

// How plain values are written in data files. A type with a notation of its own adds a ReadValue beside itself.
namespace Engine {

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, unsigned& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, std::string& value);
/// `[x, y]`, or one number for both.
void ReadValue(const DataNode& node, Vec2& value);
/// `[x, y, z]`, or one number for all three.
void ReadValue(const DataNode& node, Vec3& value);
void ReadValue(const DataNode& node, Vec4& value);
void ReadValue(const DataNode& node, Vec2i& value);
/// Euler angles `[x, y, z]`.
void ReadValue(const DataNode& node, Quat& value);
/// `RRGGBB`, `RRGGBBAA` or `[r, g, b, a]`.
void ReadValue(const DataNode& node, Color& value);
/// `{center: [x, y, z], extents: [x, y, z]}`.
void ReadValue(const DataNode& node, Bounds& value);
/// `[x, y, width, height]`.
void ReadValue(const DataNode& node, Rect& value);
void ReadValue(const DataNode& node, Curve& value);

/// The position of the node's text among `names`.
std::size_t ReadChoice(const DataNode& node, std::span<const char* const> names);

template <NamedEnum E>
void ReadValue(const DataNode& node, E& value)
{
    value = static_cast<E>(ReadChoice(node, EnumNames(E{})));
}

}
