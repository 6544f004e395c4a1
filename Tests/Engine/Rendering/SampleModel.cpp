/*
 * Builds a small glTF model in memory, as JSON text and as a binary file holding that text and its
 * numbers. The accessors in the text address the number block by fixed byte offsets, so the two
 * must change together. The parts end at bytes 72, 144, 168, 192, 288, 352, 360 and 392, the last
 * being the declared buffer length.
 */
#include "Tests/Engine/Rendering/SampleModel.h"

#include <cstdint>
#include <vector>

namespace Tests {
namespace {

template <class T>
std::string BytesOf(const std::vector<T>& values)
{
    // The explicit length keeps zero bytes, which a plain C string would end at.
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string Word(std::size_t value)
{
    return BytesOf<std::uint32_t>({static_cast<std::uint32_t>(value)});
}

std::string Numbers()
{
    std::vector<float> weights(24);
    for (std::size_t i = 0; i < weights.size(); i += 4)
        weights[i] = 1;
    // The inverse bind matrix is stored by columns, so its translation of -1 in x comes last; it
    // undoes the Arm's rest position at x = 1.
    return BytesOf<float>({1, 0, 0, -1, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 1, 0, 0, -1})
        + BytesOf(std::vector<float>(18, 1))
        + BytesOf<std::uint8_t>({0, 2, 4, 4, 2, 1, 1, 2, 5, 5, 2, 0, 4, 3, 0, 1, 3, 4, 5, 3, 1, 0, 3, 5})
        + std::string(24, 0) + BytesOf(weights) + BytesOf<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1})
        + BytesOf<float>({0, 0.5f}) + BytesOf<float>({0, 0, 0, 1, 0, 0.70710678f, 0, 0.70710678f});
}

}

std::string SampleModelText()
{
    // Accessor 0 also serves as normals, since each corner of a unit octahedron is its own normal.
    // Accessor 8 reads the first two corners again as the clip's translations, so the Arm goes
    // from x = 1 to x = -1.
    return R"({"asset": {"version": "2.0"},
"nodes": [{"name": "Tip", "translation": [0, 0, 3]}, {"name": "Arm", "translation": [1, 0, 0], "children": [0]},
  {"name": "Gem", "translation": [2, 0, 0], "mesh": 0}, {"name": "Skin", "mesh": 0, "skin": 0}],
"meshes": [{"primitives": [{"material": 0, "indices": 2,
  "attributes": {"POSITION": 0, "NORMAL": 0, "COLOR_0": 1, "JOINTS_0": 3, "WEIGHTS_0": 4}}]}],
"materials": [{"name": "lit"}],
"skins": [{"joints": [1], "inverseBindMatrices": 5}],
"animations": [{"name": "Swing", "extras": {"events": {"hit": [0.4], "step": [0, 0.25]}},
  "samplers": [{"input": 6, "output": 7}, {"input": 6, "output": 8}],
  "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}},
    {"sampler": 1, "target": {"node": 1, "path": "translation"}}]}],
"accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "type": "VEC3", "count": 6},
  {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "type": "VEC3", "count": 6},
  {"bufferView": 0, "byteOffset": 144, "componentType": 5121, "type": "SCALAR", "count": 24},
  {"bufferView": 0, "byteOffset": 168, "componentType": 5121, "type": "VEC4", "count": 6},
  {"bufferView": 0, "byteOffset": 192, "componentType": 5126, "type": "VEC4", "count": 6},
  {"bufferView": 0, "byteOffset": 288, "componentType": 5126, "type": "MAT4", "count": 1},
  {"bufferView": 0, "byteOffset": 352, "componentType": 5126, "type": "SCALAR", "count": 2},
  {"bufferView": 0, "byteOffset": 360, "componentType": 5126, "type": "VEC4", "count": 2},
  {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "type": "VEC3", "count": 2}],
"bufferViews": [{"buffer": 0, "byteLength": 392}],
"buffers": [{"byteLength": 392}]})";
}

std::string SampleModelFile(std::string text)
{
    // Chunks must end on a multiple of four bytes, so 5 characters become 8; spaces are harmless
    // after JSON.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const std::string numbers = Numbers();
    const std::string chunks =
        Word(text.size()) + "JSON" + text + Word(numbers.size()) + std::string("BIN\0", 4) + numbers;
    // The total length counts the 12 bytes of this header too.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

}
