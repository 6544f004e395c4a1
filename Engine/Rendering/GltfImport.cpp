/*
 * Turns the bytes of a binary glTF file into a Model and throws on whatever it cannot use. The
 * container is checked first, then tinygltf parses it, and the Importer converts the parsed
 * document. On the way the x axis is mirrored, which touches positions, normals, rotations, bind
 * matrices and animation keys alike. Nodes are renumbered too, so an index from the file has to
 * pass through the importer's tables before it can refer to a node or a bone of the model.
 */
#include "Engine/Rendering/GltfImport.h"

#include "Engine/Rendering/Model.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

constexpr Vec3 MirrorPoint{-1, 1, 1};
// Mirroring x keeps a turn about x and reverses turns about y and z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
constexpr Vec4 MirrorRotation{1, -1, -1, 1};
constexpr float LargestNumber = 1e6f;

void Expect(bool holds, std::string_view expected)
{
    if (!holds)
        throw std::runtime_error(fmt::format("not a usable model: expected {}", expected));
}

// Also turns away the -1 with which tinygltf marks an absent reference, so optional references
// must be tested before they come here. The result refers into the vector and lasts no longer than
// its element.
template <class T>
const T& At(const std::vector<T>& items, int index, std::string_view kind)
{
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        throw std::runtime_error(fmt::format("not a usable model: there is no {} {}", kind, index));
    return items[index];
}

template <class T>
T ReadBytes(const void* at)
{
    T value;
    // Copying works at any alignment, where reading through a cast pointer would not. The bytes
    // are taken in the machine's own order, and glTF stores the lowest byte first.
    std::memcpy(&value, at, sizeof value);
    return value;
}

float Checked(double number)
{
    // A NaN fails this comparison as an infinity does, so neither gets into the model. Both
    // accessor values and the numbers in the text pass through here.
    Expect(std::abs(number) <= LargestNumber, "finite numbers of a sensible size");
    return static_cast<float>(number);
}

/// Whether a key or a value of the text lies inside more than `most` arrays and objects. Looking ahead, rather than
/// having the parser report the depth of each value, makes the check a quarter as costly.
bool NestsDeeperThan(std::string_view text, int most)
{
    int open = 0;
    // Brackets inside strings do not count, and a quote after a backslash does not end its string.
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else
                inString = c != '"';
        } else if (c == ']' || c == '}') {
            // Closing brackets are not checked against the opening ones. The count may fall below
            // zero, but the parser stops at such text anyway.
            --open;
        } else if (c != ',' && c != ':' && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            // The test precedes the counting, so a bracket is judged by what surrounds it. With
            // `most` at 1, [[1]] is too deep because the 1 lies inside two arrays, while [[]]
            // passes.
            if (open > most)
                return true;
            open += c == '[' || c == '{';
            inString = c == '"';
        }
    }
    return false;
}

/// What the parser takes on trust: the chunks' lengths, the depth of the text, and the accessors of primitives.
void CheckContainer(std::string_view bytes)
{
    constexpr std::size_t FileHeader = 12, ChunkHeader = 8;
    constexpr int MaxDepth = 32;

    // The size has to be known before the length at byte 8 is read. It also guarantees that the
    // loop below finds at least one chunk, so chunks.front() exists.
    Expect(bytes.size() >= FileHeader + ChunkHeader && bytes.starts_with("glTF"), "a binary glTF file");
    Expect(ReadBytes<std::uint32_t>(bytes.data() + 8) == bytes.size(), "as many bytes as the header says");
    std::vector<std::string_view> chunks;
    for (std::string_view rest = bytes.substr(FileHeader); !rest.empty();) {
        // Without this, the subtraction two lines down could wrap round to a huge number and let
        // any length pass.
        Expect(rest.size() >= ChunkHeader, "whole chunks");
        const std::size_t length = ReadBytes<std::uint32_t>(rest.data());
        Expect(length <= rest.size() - ChunkHeader, "whole chunks");
        chunks.push_back(rest.substr(ChunkHeader, length));
        rest.remove_prefix(ChunkHeader + length);
    }

    using Json = nlohmann::json;
    // The depth is checked before either parser builds values from the text.
    Expect(!NestsDeeperThan(chunks.front(), MaxDepth), "less deeply nested text");
    const Json root = Json::parse(chunks.front());
    // A missing key reads as an empty list. That list is static because the lambda returns a
    // reference, which would dangle if it were a local.
    const auto list = [](const Json& owner, const char* key) -> const Json& {
        static const Json none = Json::array();
        return owner.contains(key) ? owner.at(key) : none;
    };
    // The type is tested before the value is converted, so negative numbers and fractions are
    // refused and not turned into some other index.
    const auto expectIndex = [&](const Json& index, const char* key) {
        Expect(index.is_number_unsigned() && index.get<std::size_t>() < list(root, key).size(),
            fmt::format("an index into the {}", key));
    };
    Expect(!root.contains("images"), "no images");
    for (const Json& buffer : list(root, "buffers"))
        Expect(!buffer.contains("uri") && buffer.at("byteLength") > 0, "all data inside the file");
    // glTF lets an accessor go without a buffer view, but at() throws here if it is missing.
    for (const Json& accessor : list(root, "accessors"))
        expectIndex(accessor.at("bufferView"), "bufferViews");
    for (const Json& mesh : list(root, "meshes")) {
        for (const Json& primitive : list(mesh, "primitives")) {
            Expect(!primitive.contains("targets"), "no morph targets");
            // The attributes are an object from names to accessors. Iterating over a JSON object
            // yields its values, so this visits the accessor indices.
            for (const Json& accessor : list(primitive, "attributes"))
                expectIndex(accessor, "accessors");
        }
    }
}

tinygltf::Model Parse(std::string_view bytes)
{
    // This has to run before tinygltf sees the bytes, since it covers what that parser does not
    // check for itself.
    CheckContainer(bytes);
    tinygltf::Model document;
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Only the first line of the error is kept; without a line break, find returns npos and substr
    // takes it all. Warnings are collected but do not stop the import.
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&document, &error, &warning, data, bytes.size()))
        throw std::runtime_error(fmt::format("not a usable model: {}", error.substr(0, error.find('\n'))));
    return document;
}

float ReadComponent(const unsigned char* at, const tinygltf::Accessor& accessor)
{
    // The argument only carries the type. Normalized integers are divided by the largest value of
    // that type, so an unsigned byte of 51 becomes 0.2 and 255 becomes 1.
    const auto whole = [&]<class T>(T) {
        const auto value = static_cast<float>(ReadBytes<T>(at));
        return accessor.normalized ? value / static_cast<float>(std::numeric_limits<T>::max()) : value;
    };
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return whole(std::int8_t());
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return whole(std::uint8_t());
    case TINYGLTF_COMPONENT_TYPE_SHORT: return whole(std::int16_t());
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return whole(std::uint16_t());
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return whole(std::uint32_t());
    default:
        Expect(accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT, "a known type of number");
        return ReadBytes<float>(at);
    }
}

/// An accessor's elements as rows of numbers.
struct Table {
    std::size_t width = 0;
    std::vector<float> numbers;

    // Needs a width of at least 1, which ReadTable ensures as long as its callers ask for one or
    // more columns.
    std::size_t Rows() const { return numbers.size() / width; }
    // Columns that the table lacks keep their defaults, so a colour of three numbers read with
    // Vec4(1) gets an alpha of 1. Wider rows are cut to four.
    Vec4 Row(std::size_t row, Vec4 defaults = {}) const
    {
        for (std::size_t i = 0; i < std::min<std::size_t>(width, 4); ++i)
            defaults[static_cast<int>(i)] = numbers[row * width + i];
        return defaults;
    }
};

Vec4 MirroredRotation(Vec4 xyzw)
{
    // Zero and badly broken rotations are refused, while small rounding errors are evened out by
    // normalising. The mirror only flips signs and so keeps the length at 1.
    Expect(glm::length(xyzw) > 0.5f, "rotations of unit length");
    return glm::normalize(xyzw) * MirrorRotation;
}

class Importer {
public:
    explicit Importer(tinygltf::Model document)
        : _document(std::move(document))
    {
    }

    // The order matters: the skin and the clips look up nodes in _nodeNumbers, and surfaces look
    // up bones in _bones. The nodes are moved out at the end, so an importer serves for one call.
    std::unique_ptr<Model> Import()
    {
        ImportNodes();
        ImportSkin();
        std::vector<ModelMesh> meshes;
        for (const tinygltf::Mesh& mesh : _document.meshes) {
            // A mesh without primitives still gets its entry, because nodes refer to meshes by
            // their position in the file.
            meshes.emplace_back();
            for (const tinygltf::Primitive& primitive : mesh.primitives)
                meshes.back().surfaces.push_back(ImportSurface(primitive));
        }
        std::vector<ModelClip> clips;
        for (const tinygltf::Animation& animation : _document.animations)
            clips.push_back(ImportClip(animation));
        return std::make_unique<Model>(std::move(_nodes), std::move(meshes), std::move(clips));
    }

private:
    // Converts an accessor of any supported component type to floats, after checking that its last
    // byte lies inside the buffer. The table has at least one row, so callers may use front() and
    // back().
    Table ReadTable(int index, std::size_t leastWidth) const
    {
        const tinygltf::Accessor& accessor = At(_document.accessors, index, "accessor");
        const tinygltf::BufferView& view = At(_document.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& buffer = At(_document.buffers, view.buffer, "buffer").data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // tinygltf reports an unknown type as -1, which fails these comparisons. They must stay
        // signed for that.
        Expect(width >= static_cast<int>(leastWidth) && size > 0 && !accessor.sparse.isSparse, "a fitting accessor");

        const auto element = static_cast<std::size_t>(width * size);
        // A byteStride of 0 means that elements lie side by side. Three floats then advance by 12
        // bytes, while a stride of 32 is kept.
        const std::size_t stride = std::max(view.byteStride, element);
        // Subtracting from the known size, after the offset has been checked against it, avoids a
        // sum that could overflow.
        Expect(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a buffer view inside its buffer");
        // The last element needs only its own size: three elements of 12 bytes at a stride of 32
        // take 2 * 32 + 12 = 76 bytes. The count must be positive for count - 1 not to wrap, and
        // its upper bound keeps the product in range.
        Expect(accessor.byteOffset <= view.byteLength && accessor.count > 0 && accessor.count <= view.byteLength
                && (accessor.count - 1) * stride + element <= view.byteLength - accessor.byteOffset,
            "an accessor inside its buffer view");

        Table table{static_cast<std::size_t>(width)};
        table.numbers.reserve(accessor.count * width);
        const unsigned char* row = buffer.data() + view.byteOffset + accessor.byteOffset;
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (int column = 0; column < width; ++column)
                table.numbers.push_back(Checked(ReadComponent(row + i * stride + column * size, accessor)));
        }
        return table;
    }

    // An absent property arrives as an empty list and leaves the default given by the caller.
    static Vec4 ReadVector(const std::vector<double>& numbers, std::size_t count, Vec4 value)
    {
        Expect(numbers.empty() || numbers.size() == count, "a whole position, rotation and scale");
        for (std::size_t i = 0; i < numbers.size(); ++i)
            value[static_cast<int>(i)] = Checked(numbers[i]);
        return value;
    }

    // The parent is one of our node numbers, not the file's. The two lookups of mesh and skin only
    // check the indices and drop what they find.
    ModelNode ImportNode(const tinygltf::Node& source, int parent) const
    {
        Expect(source.matrix.empty(), "a position, rotation and scale in place of a matrix");
        if (source.mesh != -1)
            At(_document.meshes, source.mesh, "mesh");
        if (source.skin != -1)
            At(_document.skins, source.skin, "skin");

        ModelNode node{.name = source.name, .parent = parent, .mesh = source.mesh, .skinned = source.skin != -1};
        const Vec4 turn = MirroredRotation(ReadVector(source.rotation, 4, {0, 0, 0, 1}));
        node.rest.position = Vec3(ReadVector(source.translation, 3, {})) * MirrorPoint;
        // Quat takes w first, whereas the file stores it last.
        node.rest.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
        // Scales are not mirrored: negating x before and after a scaling along the axes cancels
        // out.
        node.rest.scale = ReadVector(source.scale, 3, Vec4(1));
        return node;
    }

    /// Breadth first, so that parents come before their children.
    void ImportNodes()
    {
        std::vector<int> parents(_document.nodes.size(), -1);
        for (std::size_t i = 0; i < parents.size(); ++i) {
            for (int child : _document.nodes[i].children) {
                // Allowing one parent at most means that the walk below cannot reach a node twice.
                Expect(At(parents, child, "node") == -1, "one parent for each node");
                parents[child] = static_cast<int>(i);
            }
        }
        std::vector<int> order;
        for (std::size_t i = 0; i < parents.size(); ++i) {
            if (parents[i] == -1)
                order.push_back(static_cast<int>(i));
        }
        _nodeNumbers.resize(parents.size());
        // The list grows as it is walked, so it is indexed afresh each time; an iterator would not
        // survive the insertion. If node 2 is the root, 0 its child and 1 the child of 0, the
        // order is 2, 0, 1 and _nodeNumbers becomes {1, 2, 0}.
        for (std::size_t i = 0; i < order.size(); ++i) {
            const tinygltf::Node& source = _document.nodes[order[i]];
            const int parent = parents[order[i]];
            _nodeNumbers[order[i]] = static_cast<int>(i);
            // The parent stands earlier in the order, so its number has already been assigned.
            _nodes.push_back(ImportNode(source, parent < 0 ? -1 : _nodeNumbers[parent]));
            order.insert(order.end(), source.children.begin(), source.children.end());
        }
        // Nodes in a cycle all have parents and are never reached from a root, which leaves the
        // order shorter than the list.
        Expect(!order.empty() && order.size() == parents.size(), "a tree of nodes");
    }

    void ImportSkin()
    {
        if (_document.skins.empty())
            return;
        // Bones are stored as bytes below, so Model::MaxPosedNodes must not go beyond 256.
        Expect(_document.skins.size() == 1 && _nodes.size() <= Model::MaxPosedNodes, "one skin of a modest size");
        const tinygltf::Skin& skin = _document.skins.front();
        const Table matrices = ReadTable(skin.inverseBindMatrices, 16);
        Expect(matrices.Rows() >= skin.joints.size(), "a bind matrix for each bone");

        const Mat4 mirror = NodePose{.scale = MirrorPoint}.Matrix();
        for (int joint : skin.joints) {
            const int node = At(_nodeNumbers, joint, "node");
            // The mirror undoes itself, so putting it on both sides carries the matrix over to
            // mirrored space. The size of _bones serves as the number of the current joint, and
            // the push therefore has to come after this line.
            _nodes[node].inverseBind = mirror * ReadBytes<Mat4>(&matrices.numbers[_bones.size() * 16]) * mirror;
            _bones.push_back(static_cast<std::uint8_t>(node));
        }
    }

    // The name alone selects the material; its other settings in the file are not read. A
    // primitive without a material is lit.
    EMaterial ImportMaterial(int index) const
    {
        static const std::map<std::string, EMaterial> materials{{"lit", EMaterial::Lit}, {"plain", EMaterial::Plain},
            {"glow", EMaterial::Glow}, {"blend", EMaterial::Blend}};
        if (index == -1)
            return EMaterial::Lit;
        const auto found = materials.find(At(_document.materials, index, "material").name);
        Expect(found != materials.end(), "a material named lit, plain, glow or blend");
        return found->second;
    }

    /// Keeps the two heaviest bones.
    void Bind(ModelVertex& vertex, Vec4 joints, Vec4 weights) const
    {
        std::array order{0, 1, 2, 3};
        // Sorts by falling weight, with ties going to the lower slot so that the result is the
        // same each time. Weights of 0.2, 0.5, 0.3 and 0 give the order 1, 2, 0, 3.
        std::ranges::sort(order, {}, [&](int i) { return std::pair(-weights[i], i); });
        const float first = weights[order[0]], second = weights[order[1]];
        Expect(first > 0 && second >= 0, "a bone for each vertex");
        // The joints are positions in the skin's list, which _bones translates to node numbers. In
        // a file without a skin that list is empty, so bound vertices are refused.
        vertex.bones[0] = At(_bones, static_cast<int>(joints[order[0]]), "bone");
        // The joint of an unused slot is not looked up, so it may hold any number; the first bone
        // is repeated in its place.
        vertex.bones[1] = second > 0 ? At(_bones, static_cast<int>(joints[order[1]]), "bone") : vertex.bones[0];
        // The two weights kept are scaled to a sum of 1: 0.5 and 0.3 become 0.625 and an implied
        // 0.375. The first was checked to be positive, so the sum is not zero.
        vertex.firstBoneWeight = first / (first + second);
    }

    ModelSurface ImportSurface(const tinygltf::Primitive& primitive) const
    {
        ModelSurface surface{ImportMaterial(primitive.material)};
        const auto attribute = [&](const char* name, std::size_t leastWidth) {
            Expect(primitive.attributes.contains(name), fmt::format("the attribute {}", name));
            Table table = ReadTable(primitive.attributes.at(name), leastWidth);
            // No vertices exist until the positions are read, so POSITION has to come first; its
            // length then binds the other attributes.
            Expect(surface.vertices.empty() || table.Rows() == surface.vertices.size(), "attributes of one length");
            return table;
        };

        const Table positions = attribute("POSITION", 3);
        surface.vertices.resize(positions.Rows());
        const Table normals = attribute("NORMAL", 3), colors = attribute("COLOR_0", 3);
        for (std::size_t i = 0; i < surface.vertices.size(); ++i) {
            surface.vertices[i].position = Vec3(positions.Row(i)) * MirrorPoint;
            surface.vertices[i].normal = Vec3(normals.Row(i)) * MirrorPoint;
            surface.vertices[i].color = colors.Row(i, Vec4(1));
        }
        // Binding is optional, but joints without weights are refused.
        if (primitive.attributes.contains("JOINTS_0")) {
            const Table joints = attribute("JOINTS_0", 4), weights = attribute("WEIGHTS_0", 4);
            for (std::size_t i = 0; i < surface.vertices.size(); ++i)
                Bind(surface.vertices[i], joints.Row(i), weights.Row(i));
        }

        // Indices pass through floats without loss, as Checked caps them at a million and floats
        // hold whole numbers exactly up to 16,777,216. A primitive without indices has -1 here and
        // is refused.
        for (float index : ReadTable(primitive.indices, 1).numbers) {
            Expect(index >= 0 && index < static_cast<float>(surface.vertices.size()), "indices of vertices");
            surface.indices.push_back(static_cast<std::uint32_t>(index));
        }
        Expect(primitive.mode == TINYGLTF_MODE_TRIANGLES && surface.indices.size() % 3 == 0, "triangles");
        return surface;
    }

    ModelTrack ImportTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const
    {
        using EProperty = ModelTrack::EProperty;
        static const std::map<std::string, EProperty> properties{
            {"translation", EProperty::Position}, {"rotation", EProperty::Rotation}, {"scale", EProperty::Scale}};
        Expect(properties.contains(channel.target_path), "keys of positions, rotations and scales");
        // Cubic splines are refused. They store three values per key, while the code below pairs
        // one value with each time.
        Expect(sampler.interpolation == "LINEAR" || sampler.interpolation == "STEP", "linear or stepped keys");

        ModelTrack track{.node = At(_nodeNumbers, channel.target_node, "node"),
            .property = properties.at(channel.target_path),
            .stepped = sampler.interpolation == "STEP",
            .times = ReadTable(sampler.input, 1).numbers};
        const Table values = ReadTable(sampler.output, 3);
        Expect(values.Rows() == track.times.size(), "a value for each key");
        // Equal times are allowed. The order also makes the last time the greatest, which
        // ImportClip relies on for the clip's length.
        Expect(track.times.front() >= 0 && std::ranges::is_sorted(track.times), "keys in ascending time");
        for (std::size_t i = 0; i < values.Rows(); ++i) {
            // Keys need the same mirroring as the nodes' rest poses, or an animated node would
            // leave the mirrored space of its mesh. Scales again stay as they are.
            const Vec4 value = values.Row(i);
            if (track.property == EProperty::Rotation)
                track.values.push_back(MirroredRotation(value));
            else
                track.values.emplace_back(
                    Vec3(value) * (track.property == EProperty::Scale ? Vec3(1) : MirrorPoint), 0);
        }
        return track;
    }

    static std::vector<ModelClipEvent> ImportEvents(const tinygltf::Value& extras)
    {
        std::vector<ModelClipEvent> events;
        // Events are optional; without an entry for them in the extras the clip has none.
        if (!extras.Has("events"))
            return events;
        for (const std::string& name : extras.Get("events").Keys()) {
            const tinygltf::Value& times = extras.Get("events").Get(name);
            Expect(times.IsArray(), "a list of times for each event");
            for (const tinygltf::Value& time : times.Get<tinygltf::Value::Array>()) {
                Expect(time.IsNumber() && time.GetNumberAsDouble() >= 0, "a list of times for each event");
                events.push_back({name, Checked(time.GetNumberAsDouble())});
            }
        }
        // Events were gathered name by name, so they are sorted by time here. The name settles
        // ties and gives events at the same moment a fixed order.
        std::ranges::sort(events, {}, [](const ModelClipEvent& event) { return std::tie(event.time, event.name); });
        return events;
    }

    ModelClip ImportClip(const tinygltf::Animation& animation) const
    {
        ModelClip clip{.name = animation.name, .events = ImportEvents(animation.extras)};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            clip.tracks.push_back(ImportTrack(channel, At(animation.samplers, channel.sampler, "sampler")));
            // The track that ends last sets the length: ends at 0.8 and 1.2 give 1.2. An event
            // after that does not extend the clip.
            clip.length = std::max(clip.length, clip.tracks.back().times.back());
        }
        return clip;
    }

    tinygltf::Model _document;
    // Parents come before their children, and the position here is the node's number in the model.
    std::vector<ModelNode> _nodes;
    std::vector<int> _nodeNumbers;    ///< Ours, by the file's.
    std::vector<std::uint8_t> _bones; ///< Our node numbers, by the skin's joint.
};

}

std::unique_ptr<Model> ImportGltf(std::string_view bytes)
{
    // Failure shows as an exception, never as a null result.
    return Importer(Parse(bytes)).Import();
}

}
