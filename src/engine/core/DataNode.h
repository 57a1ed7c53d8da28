#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

/// A fault in content. Its message starts with the file and the line.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A node of a content document, which remembers where it was written.
struct DataNode {
    enum class Kind : char { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    /// The node's name in the map that holds it.
    std::string key;
    std::string text;
    /// The elements of a list or the entries of a map, in the order written.
    std::vector<DataNode> items;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name) { return const_cast<DataNode*>(std::as_const(*this).Find(name)); }

    // Each of these throws a `ContentError` when the node is something else.
    const DataNode& At(std::string_view name) const;
    const std::string& AsText() const;
    double AsNumber() const;
    std::int64_t AsInteger() const;
    bool AsBool() const;
    const std::vector<DataNode>& AsList() const;
    const std::vector<DataNode>& AsMap() const;

    [[noreturn]] void Fail(std::string_view message) const;

    /// The form in which the content build hands documents to the game.
    std::string Encode() const;
    /// Throws when the bytes are damaged.
    static DataNode Decode(std::string_view bytes);
};

} // namespace velmora
