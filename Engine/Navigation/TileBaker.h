#pragma once

#include "Engine/Physics/Shape.h"

#include <DetourAlloc.h>

#include <memory>
#include <span>
#include <vector>

/// Turns a square of flat ground with obstacles on it into a Detour tile. Private to this folder.
namespace Engine::TileBaker {

inline constexpr float CellSize = 0.25f;
inline constexpr int TileCells = 32;
inline constexpr float TileSize = CellSize * TileCells;
/// Cells around a tile that are baked with it, so that its edges match its neighbours'.
inline constexpr int BorderCells = 2;
inline constexpr float BorderSize = CellSize * BorderCells;

struct Tile {
    std::unique_ptr<unsigned char, decltype(&dtFree)> data{nullptr, &dtFree}; ///< Null when nothing is walkable.
    int size = 0;
};

/// Which cells of the tile whose lowest corner is `corner`, and of its border, an agent can stand on.
std::vector<bool> FindWalkable(Vec3 corner, const Bounds& ground, std::span<const Shape> obstacles, float agentRadius);
Tile Bake(Vec2i place, Vec3 corner, const std::vector<bool>& walkable);

}
