#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What is wrong with an asset, as "file:line: what" or "file: what".
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a parsed data file, which knows where it was written. Every accessor throws an AssetError that says
/// what was expected there.
class DataNode {
public:
    enum class EKind { Null, Scalar, List, Map };
    /// Of the files that hold data.
    static constexpr std::string_view Extension = ".yaml";

    static DataNode Parse(const std::string& yaml, std::string file);

    bool IsNull() const { return _kind == EKind::Null; }
    bool IsScalar() const { return _kind == EKind::Scalar; }
    bool IsList() const { return _kind == EKind::List; }
    bool IsMap() const { return _kind == EKind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    long long Integer(long long min, long long max) const;
    /// Finite.
    double Number() const;
    const std::vector<DataNode>& Items() const;
    /// A list of exactly `count` items.
    const std::vector<DataNode>& Items(std::size_t count) const;
    /// The values of a map in file order, each with its Key(). A null node is an empty map.
    const std::vector<DataNode>& Entries() const;
    const std::string& Key() const { return _key; }
    const DataNode* Find(std::string_view key) const;

    /// Lays `overrides` over this node: maps merge key by key, anything else replaces.
    void Merge(const DataNode& overrides);

    const std::string& File() const { return *_file; }
    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view what) const;

private:
    friend class DataParser;

    EKind _kind = EKind::Null;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<DataNode> _children;
};

}
