/*
 * Turns YAML text into a tree of nodes that know their file and line, and reads typed values from
 * it. DataParser converts the whole document at once, after which the YAML library's own nodes are
 * no longer needed. The accessors check a value's form when it is asked for and throw an
 * AssetError that says where it stands. Merge lays one tree over another, and entries that are not
 * overridden keep the place they came from.
 */
#include "Engine/Assets/DataNode.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>

namespace Engine {

/// Copies a YAML document into DataNodes.
class DataParser {
public:
    // One string is shared by all nodes of the document, so each can name its file without a copy.
    explicit DataParser(std::string file)
        : _file(std::make_shared<const std::string>(std::move(file)))
    {
    }

    DataNode Parse(const std::string& yaml)
    {
        try {
            return Convert(YAML::Load(yaml), 0, 0);
        } catch (const YAML::Exception& error) {
            // The library counts lines from 0, and messages count from 1.
            throw AssetError(fmt::format("{}:{}: {}", *_file, error.mark.line + 1, error.msg));
        }
    }

private:
    // Aliases let a few lines describe an endless tree.
    static constexpr int MaxDepth = 100;
    // Counted over the whole document, and an aliased part counts again each time it is used.
    static constexpr int MaxNodes = 1'000'000;

    DataNode Convert(const YAML::Node& source, int line, int depth)
    {
        DataNode node;
        node._file = _file;
        node._line = std::max(line, 0) + 1;
        if (depth > MaxDepth || ++_nodeCount > MaxNodes)
            node.Fail("expected less deeply nested data");

        if (source.IsScalar()) {
            node._kind = DataNode::EKind::Scalar;
            node._text = source.Scalar();
        } else if (source.IsSequence()) {
            node._kind = DataNode::EKind::List;
            for (const YAML::Node& item : source)
                node._children.push_back(Convert(item, item.Mark().line, depth + 1));
        } else if (source.IsMap()) {
            // Set before the entries are read, as Find below fails on a node that is not a map. A
            // null source takes none of these branches and keeps the default kind.
            node._kind = DataNode::EKind::Map;
            for (const auto& entry : source) {
                // The value takes its key's line, so an error about a list or map points to the
                // line that names it.
                DataNode value = Convert(entry.second, entry.first.Mark().line, depth + 1);
                if (!entry.first.IsScalar())
                    value.Fail("expected a plain name as the key");
                value._key = entry.first.Scalar();
                if (node.Find(value._key))
                    value.Fail(fmt::format("expected '{}' only once", value._key));
                node._children.push_back(std::move(value));
            }
        }
        return node;
    }

    std::shared_ptr<const std::string> _file;
    int _nodeCount = 0;
};

namespace {

// Builds messages such as "expected a number for speed, found 'fast'".
[[noreturn]] void FailExpecting(const DataNode& node, std::string_view expected)
{
    const std::string found = node.IsScalar() ? "'" + node.Text() + "'"
        : node.IsList()                       ? "a list"
        : node.IsMap()                        ? "a map"
                                              : "nothing";
    const std::string field = node.Key().empty() ? "" : " for " + node.Key();
    node.Fail(fmt::format("expected {}{}, found {}", expected, field, found));
}

template <class T>
bool ParseWhole(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12" passes, while "12a", "+12" and an empty text do not.
    return result.ec == std::errc() && result.ptr == end;
}

}

DataNode DataNode::Parse(const std::string& yaml, std::string file)
{
    return DataParser(std::move(file)).Parse(yaml);
}

const std::string& DataNode::Text() const
{
    if (!IsScalar())
        FailExpecting(*this, "a text");
    return _text;
}

bool DataNode::Bool() const
{
    // A list, map or null has no text, so it fails here too and is reported as what it is. Integer
    // and Number rely on the same.
    if (_text != "true" && _text != "false")
        FailExpecting(*this, "true or false");
    return _text == "true";
}

long long DataNode::Integer(long long min, long long max) const
{
    long long value = 0;
    if (!ParseWhole(_text, value))
        FailExpecting(*this, "a whole number");
    // Both limits are allowed values.
    if (value < min || value > max)
        FailExpecting(*this, fmt::format("a whole number from {} to {}", min, max));
    return value;
}

double DataNode::Number() const
{
    double value = 0;
    // The limit is that of a float, though a double is returned: 1e39 is refused. The comparison
    // is negated so that it also refuses NaN, which compares as false.
    if (!ParseWhole(_text, value) || !(std::abs(value) <= std::numeric_limits<float>::max()))
        FailExpecting(*this, "a number");
    return value;
}

const std::vector<DataNode>& DataNode::Items() const
{
    if (!IsList())
        FailExpecting(*this, "a list");
    return _children;
}

const std::vector<DataNode>& DataNode::Items(std::size_t count) const
{
    if (!IsList() || _children.size() != count)
        FailExpecting(*this, fmt::format("a list of {}", count));
    return _children;
}

const std::vector<DataNode>& DataNode::Entries() const
{
    // Null counts as an empty map, so Find on a bare key returns nullptr, while on a text or list
    // it fails.
    if (!IsMap() && !IsNull())
        FailExpecting(*this, "a map");
    return _children;
}

const DataNode* DataNode::Find(std::string_view key) const
{
    for (const DataNode& entry : Entries()) {
        if (entry._key == key)
            return &entry;
    }
    return nullptr;
}

void DataNode::Merge(const DataNode& overrides)
{
    // A bare `Name:` mentions a component or child without changing it, but it clears a config written in place.
    const DataNode* type = IsMap() ? Find("type") : nullptr;
    if (IsMap() && overrides.IsNull() && !type)
        return;
    // A config of another class has no use for the inherited fields.
    const DataNode* newType = overrides.IsMap() ? overrides.Find("type") : nullptr;
    // Anything but two maps is replaced whole, so lists are not joined. Two maps are replaced only
    // if both have a type, the types differ and the inherited one ends in "Config"; otherwise they
    // merge.
    if (!IsMap() || !overrides.IsMap()
        || (type && newType && type->_text != newType->_text && type->_text.ends_with("Config"))) {
        *this = overrides;
        return;
    }

    // Errors about the merged map then point to the file that overrides.
    _file = overrides._file;
    _line = overrides._line;
    for (const DataNode& entry : overrides._children) {
        // Inherited entries keep their order and new ones follow: {a: 1, b: [1, 2]} under {b: [3],
        // c: 4} becomes {a: 1, b: [3], c: 4}.
        const auto inherited = std::ranges::find(_children, entry._key, &DataNode::_key);
        if (inherited == _children.end())
            _children.push_back(entry);
        else
            inherited->Merge(entry);
    }
}

std::string DataNode::Where() const
{
    return fmt::format("{}:{}", *_file, _line);
}

void DataNode::Fail(std::string_view what) const
{
    throw AssetError(fmt::format("{}: {}", Where(), what));
}

}
