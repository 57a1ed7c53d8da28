#pragma once

#include "engine/core/DataNode.h"

#include <map>

namespace velmora {

/// The named values that a document's `$name`, `$(expression)`, `each` and `if` draw on; see docs/content.md.
class Parameters {
public:
    Parameters() = default;

    void Set(const std::string& name, DataNode value) { _values[name] = std::move(value); }

    /// The node with every use of a parameter filled in.
    DataNode Fill(const DataNode& node) const;

    /// A name, or a path into a value such as "size.0" or "item.cell". `user` is blamed for an unknown one.
    const DataNode& Find(std::string_view path, const DataNode& user) const;

private:
    explicit Parameters(const Parameters* outer) : _outer(outer) {}

    DataNode FillText(const DataNode& node, std::string_view text) const;
    DataNode Evaluate(const DataNode& node, std::string_view expression) const;
    void AppendItem(const DataNode& item, DataNode& list) const;
    bool Wants(const DataNode& node) const;

    const Parameters* _outer = nullptr;
    std::map<std::string, DataNode, std::less<>> _values;
};

} // namespace velmora
