/*
 * Looks up and converts the values of a document tree, and turns a tree into compact bytes and
 * back. Lookups that must succeed and conversions report through `Fail`, which puts the file and
 * line before the message. Encoder and Decoder walk the tree depth first, a node before its items,
 * and number the texts in the order they meet them. Both must therefore handle the same fields in
 * the same order, and a change to one needs its counterpart in the other.
 */
#include "engine/core/DataNode.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <unordered_map>

namespace velmora {
namespace {

constexpr std::string_view Signature = "VDOC1";
constexpr int MaxDepth = 256;

/// Numbers take seven bits a byte. A text is written the first time it occurs, and is its number after that.
class Encoder {
public:
    std::string bytes{Signature};

    void Write(const DataNode& node) {
        WriteNumber(static_cast<std::size_t>(node.kind));
        WriteNumber(node.line);
        // A null `file` is written as an empty text, so after decoding it points to an empty
        // string.
        WriteText(node.file ? *node.file : std::string_view());
        WriteText(node.key);
        WriteText(node.text);
        WriteNumber(node.items.size());
        for (const DataNode& item : node.items) Write(item);
    }

private:
    void WriteNumber(std::size_t number) {
        // The cast keeps the low eight bits, of which the top one says that more bytes follow: 300
        // becomes 0xAC 0x02.
        for (; number >= 0x80; number >>= 7) bytes += static_cast<char>(number | 0x80);
        bytes += static_cast<char>(number);
    }

    void WriteText(std::string_view text) {
        // A new text gets the count of texts before it as its number. The decoder relies on this
        // to tell a new text from a known one.
        const auto [entry, isNew] = _texts.try_emplace(text, _texts.size());
        WriteNumber(entry->second);
        if (!isNew) return;
        WriteNumber(text.size());
        bytes += text;
    }

    // The keys are views into the nodes, so the tree must outlive the encoder and stay unchanged
    // while it is written.
    std::unordered_map<std::string_view, std::size_t> _texts;
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : _bytes(bytes) { Check(Take(Signature.size()) == Signature); }

    void Read(DataNode& node, int depth) {
        const std::size_t kind = ReadNumber();
        // The root has depth 0, so at most 256 levels are read, which bounds the recursion. `Map`
        // must stay the last kind for the comparison to cover them all.
        Check(depth < MaxDepth && kind <= static_cast<std::size_t>(DataNode::Kind::Map));
        node.kind = static_cast<DataNode::Kind>(kind);
        node.line = static_cast<int>(ReadNumber());
        node.file = ReadText();
        node.key = *ReadText();
        node.text = *ReadText();

        const std::size_t count = ReadNumber();
        // An item takes at least six bytes, so a count above the bytes left is surely damaged.
        // Checking before the resize avoids a huge allocation.
        Check(count <= _bytes.size());
        node.items.resize(count);
        for (DataNode& item : node.items) Read(item, depth + 1);
    }

private:
    static void Check(bool isSound) {
        if (!isSound) throw std::runtime_error("the file is damaged");
    }

    std::string_view Take(std::size_t count) {
        Check(count <= _bytes.size());
        return std::exchange(_bytes, _bytes.substr(count)).substr(0, count);
    }

    std::size_t ReadNumber() {
        std::size_t number = 0;
        for (int shift = 0;; shift += 7) {
            // Lets shifts 0 to 28 through, so a number has at most five bytes and a run of
            // continued bytes ends in an error.
            Check(shift < 32);
            const auto byte = static_cast<unsigned char>(Take(1).front());
            number |= std::size_t{byte & 0x7FU} << shift;
            if (byte < 0x80) return number;
        }
    }

    // A number equal to the count of known texts announces a new one, whose length and bytes
    // follow. The reference points into a vector that the next call may grow, so callers copy from
    // it at once.
    const std::shared_ptr<const std::string>& ReadText() {
        const std::size_t index = ReadNumber();
        Check(index <= _texts.size());
        if (index == _texts.size()) _texts.push_back(std::make_shared<std::string>(Take(ReadNumber())));
        return _texts[index];
    }

    std::string_view _bytes;
    std::vector<std::shared_ptr<const std::string>> _texts;
};

template <class Number>
Number ParseNumber(const DataNode& node, std::string_view what) {
    const std::string& text = node.AsText();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" fails, as does "1.5" for an integer. The finite
    // check is needed because `from_chars` accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        node.Fail(fmt::format("\"{}\" is not {}", text, what));
    return number;
}

} // namespace

const DataNode* DataNode::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    // With duplicate names the first entry wins.
    for (const DataNode& item : items)
        if (item.key == name) return &item;
    return nullptr;
}

const DataNode& DataNode::At(std::string_view name) const {
    const DataNode* item = Find(name);
    if (!item) Fail(fmt::format("\"{}\" is missing", name));
    return *item;
}

const std::string& DataNode::AsText() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

double DataNode::AsNumber() const {
    return ParseNumber<double>(*this, "a number");
}

std::int64_t DataNode::AsInteger() const {
    return ParseNumber<std::int64_t>(*this, "a whole number");
}

bool DataNode::AsBool() const {
    if (AsText() != "true" && text != "false") Fail("expected true or false");
    return text == "true";
}

const std::vector<DataNode>& DataNode::AsList() const {
    // A null node passes too, and its `items` can be looped over like an empty list.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    return items;
}

void DataNode::Fail(std::string_view message) const {
    const std::string_view name = file ? *file : std::string_view("?");
    throw ContentError(fmt::format("{}:{}: {}{}{}", name, line, key, key.empty() ? "" : ": ", message));
}

std::string DataNode::Encode() const {
    Encoder encoder;
    encoder.Write(*this);
    return std::move(encoder.bytes);
}

DataNode DataNode::Decode(std::string_view bytes) {
    DataNode root;
    Decoder(bytes).Read(root, 0);
    return root;
}

} // namespace velmora
