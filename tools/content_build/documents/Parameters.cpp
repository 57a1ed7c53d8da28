/*
 * Copies a tree of nodes while putting in the values of parameters. Fill walks maps and lists,
 * leaves out what `if` and `unless` exclude, and hands list elements to AppendItem, which repeats
 * those with an `each`. Texts go through FillText to Evaluate, which either looks up a name or
 * calculates with Expression. Every turn of an `each` has its own Parameters linked to the
 * surrounding one, so inner names hide outer ones.
 */
#include "content_build/documents/Parameters.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace velmora {
namespace {

using Kind = DataNode::Kind;

DataNode ScalarAt(const DataNode& place, std::string text) {
    return {Kind::Scalar, place.line, place.file, place.key, std::move(text)};
}

/// How many characters at the start belong to a name, or with `dots` to a path.
std::size_t NameLength(std::string_view text, bool dots) {
    const auto belongs = [&](unsigned char c) { return std::isalnum(c) || c == '_' || (dots && c == '.'); };
    return std::ranges::find_if_not(text, belongs) - text.begin();
}

/// How many characters the bracket at the start encloses, itself and its partner included.
std::size_t BracketLength(const DataNode& node, std::string_view text) {
    // The text must start with "(". For "(a*(b+1))m" the depth is back at 0 on the last bracket,
    // and the result is 9.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0) return i + 1;
    }
    node.Fail("a bracket is not closed");
}

/// Arithmetic on numbers and parameters: + - * / % ( ), // for whole division, and == != < > giving true or false.
class Expression {
public:
    Expression(const Parameters& parameters, const DataNode& node, std::string_view text)
        : _parameters(parameters), _node(node), _rest(text) {}

    std::string Evaluate() {
        const double value = Sum();
        const auto truth = [](bool holds) { return std::string(holds ? "true" : "false"); };
        // Allows one comparison of two sums: "1 < 2 < 3" leaves "< 3" over and fails below. Ten
        // digits print 0.1 + 0.2 as 0.3, and adding 0.0 turns a negative zero into a plain 0.
        const std::string result = Take("==")   ? truth(value == Sum())
                                   : Take("!=") ? truth(value != Sum())
                                   : Take("<")  ? truth(value < Sum())
                                   : Take(">")  ? truth(value > Sum())
                                                : fmt::format("{:.10g}", value + 0.0);
        if (!_rest.empty()) Fail();
        return result;
    }

private:
    [[noreturn]] void Fail() const { _node.Fail(fmt::format("cannot calculate from \"{}\" on", _rest)); }

    // Drops leading spaces even when the symbol does not match; Factor and the check for leftover
    // text rely on that.
    bool Take(std::string_view symbol) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(symbol.size());
        return true;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        // "//" is tried before "/", which would otherwise take its first slash. It rounds down, so
        // -7 // 2 is -4, while % keeps the sign of the left side, so -7 % 2 is -1.
        for (double value = Factor();;) {
            if (Take("*"))
                value *= Factor();
            else if (Take("//"))
                value = std::floor(value / Factor());
            else if (Take("/"))
                value /= Factor();
            else if (Take("%"))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        if (Take("-")) return -Factor();
        if (Take("(")) {
            const double value = Sum();
            if (!Take(")")) Fail();
            return value;
        }
        // Allowing dots makes one word of "1.5" as well as of "size.0"; the first character then
        // tells a number from a path.
        const std::string_view word = _rest.substr(0, NameLength(_rest, true));
        if (word.empty()) Fail();
        _rest.remove_prefix(word.size());
        const bool isNumber = std::isdigit(static_cast<unsigned char>(word.front()));
        return isNumber ? ScalarAt(_node, std::string(word)).AsNumber() : _parameters.Find(word, _node).AsNumber();
    }

    const Parameters& _parameters;
    const DataNode& _node;
    std::string_view _rest;
};

const DataNode* PartOf(const DataNode& value, std::string_view name) {
    // Starts out of range and stays there if the name is not a number, which is then looked up as
    // a key.
    std::size_t index = value.items.size();
    std::from_chars(name.data(), name.data() + name.size(), index);
    return value.IsList() && index < value.items.size() ? &value.items[index] : value.Find(name);
}

} // namespace

const DataNode& Parameters::Find(std::string_view path, const DataNode& user) const {
    // Splits at the last dot and finds the front part first: "item.cell.0" looks up item, then
    // cell in it, then element 0. Only the first name is searched for in outer scopes.
    if (const auto dot = path.rfind('.'); dot != std::string_view::npos) {
        if (const DataNode* part = PartOf(Find(path.substr(0, dot), user), path.substr(dot + 1))) return *part;
    } else if (const auto found = _values.find(path); found != _values.end()) {
        return found->second;
    } else if (_outer) {
        return _outer->Find(path, user);
    }
    user.Fail(fmt::format("there is no parameter \"{}\"", path));
}

DataNode Parameters::Fill(const DataNode& node) const {
    DataNode filled{node.kind, node.line, node.file};
    if (node.IsScalar()) filled = FillText(node, node.text);
    // Set after the text, because a parameter that fills the whole text brings its own key along:
    // `size: $extent` could otherwise end up under "extent".
    filled.key = FillText(node, node.key).text;

    for (const DataNode& item : node.items) {
        if (node.IsList())
            AppendItem(item, filled);
        else if (item.key != "if" && item.key != "unless" && item.key != "each" && Wants(item))
            filled.items.push_back(Fill(item));
    }
    // The loop above skips the key `each`, so in a map it would vanish without notice.
    if (const auto misplaced = std::ranges::find_if(node.items, [](auto& item) { return item.Find("each"); });
        node.IsMap() && misplaced != node.items.end())
        misplaced->Fail("\"each\" belongs in an element of a list");
    return filled;
}

void Parameters::AppendItem(const DataNode& item, DataNode& list) const {
    const DataNode* each = item.Find("each");
    if (!each) {
        if (Wants(item)) list.items.push_back(Fill(item));
        return;
    }

    // A number n gives turns with index 0 to n - 1, and none if it is 0 or less; a list gives one
    // turn per element.
    const DataNode values = Fill(*each);
    const std::int64_t count = values.IsScalar() ? values.AsInteger() : std::ssize(values.AsList());
    for (std::int64_t index = 0; index < count; ++index) {
        Parameters turn(this);
        turn.Set("index", ScalarAt(item, std::to_string(index)));
        if (values.IsList()) {
            turn.Set("item", values.items[index]);
            if (values.items[index].IsMap())
                for (const DataNode& entry : values.items[index].items) turn.Set(entry.key, entry);
        }
        // Tested in the turn's own scope, so that `if: $(index > 0)` leaves out just the first
        // turn.
        if (turn.Wants(item)) list.items.push_back(turn.Fill(item));
    }
}

bool Parameters::Wants(const DataNode& node) const {
    const auto holds = [this](const DataNode& test) {
        const DataNode value = Fill(test);
        // Empty values and the text "false" fail; other values hold, even a plain 0.
        return value.IsScalar() ? !value.text.empty() && value.text != "false" : !value.items.empty();
    };
    const DataNode* condition = node.Find("if");
    const DataNode* exception = node.Find("unless");
    return (!condition || holds(*condition)) && (!exception || !holds(*exception));
}

DataNode Parameters::FillText(const DataNode& node, std::string_view text) const {
    std::string filled;
    for (std::string_view rest = text; !rest.empty();) {
        if (!rest.starts_with('$') || rest.starts_with("$$")) {
            filled += rest.front();
            rest.remove_prefix(rest.starts_with('$') ? 2 : 1);
            continue;
        }

        rest.remove_prefix(1);
        const bool isBracketed = rest.starts_with('(');
        // Without brackets a name ends before a dot, so "$name.png" works, but a path needs
        // "$(item.cell)". `length` leaves out the "$", hence the + 1 below.
        const std::size_t length = isBracketed ? BracketLength(node, rest) : NameLength(rest, false);
        DataNode value = Evaluate(node, isBracketed ? rest.substr(1, length - 2) : rest.substr(0, length));
        // A parameter that stands alone may be any kind of value.
        if (length + 1 == text.size()) return value;
        if (!value.items.empty()) node.Fail("a list or a map cannot be part of a text");
        filled += value.text;
        rest.remove_prefix(length);
    }
    return ScalarAt(node, std::move(filled));
}

DataNode Parameters::Evaluate(const DataNode& node, std::string_view expression) const {
    // A bare name or path yields the value itself, which may be a list or a map; a calculation
    // yields text.
    if (NameLength(expression, true) == expression.size()) return Find(expression, node);
    return ScalarAt(node, Expression(*this, node, expression).Evaluate());
}

} // namespace velmora
