#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class DataReader;
struct DataNode;

/// One word of a line of keys, and its time from 0 to 1.
struct KeyWord {
    std::string word;
    float time = 0;
};

/// Reads keys written as "a b@0.25 c d". The first key lies at 0 and the last at 1 unless they say otherwise, and
/// keys without a time are spread evenly between their neighbours. Held keys (`areHeld`) each last for a while, so
/// the last one starts one share before the end. Throws on a mistake.
std::vector<KeyWord> ParseKeys(std::string_view text, bool areHeld = false);

/// A number that changes over a time from 0 to 1.
class Curve {
public:
    /// `Smooth` flows through the keys and comes to rest at each turning point, so it never overshoots.
    enum class Shape { Smooth, Linear, Step };

    struct Key {
        float time = 0;
        float value = 0;
    };

    explicit Curve(float constant = 0) : _keys{{0, constant}}, _slopes{0} {}

    /// Takes at least one key, in order of time. A curve that `loops` flows from its last key into its first.
    Curve(std::vector<Key> keys, Shape shape, bool loops = false);

    /// Reads numeric keys (see `ParseKeys`), which may open with the word "linear" or "step". Throws on a mistake.
    static Curve Parse(std::string_view text, bool loops = false);

    void ReadFrom(const DataNode& node, const DataReader& reader);

    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;
    Shape _shape = Shape::Linear;
};

} // namespace velmora
