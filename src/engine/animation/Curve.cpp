/*
 * Turns a line of keys into a curve and samples it. ParseKeys splits the text and settles a time
 * for each word, Parse makes numbers of the words, and the constructor works out one slope per key
 * for Evaluate to bend the smooth shape with. A mistake in the text travels up as a runtime_error,
 * which ReadFrom hands to the data node as a failure.
 */
#include "engine/animation/Curve.h"

#include "engine/core/DataNode.h"
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace velmora {
namespace {

constexpr float NoTime = -1;

float ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return number;
}

void SpreadEvenly(std::vector<KeyWord>& keys) {
    std::size_t timed = 0;
    for (std::size_t next = 1; next < keys.size(); ++next) {
        if (keys[next].time == NoTime) continue;
        for (std::size_t i = timed + 1; i < next; ++i) {
            const float share = static_cast<float>(i - timed) / static_cast<float>(next - timed);
            keys[i].time = Lerp(keys[timed].time, keys[next].time, share);
        }
        timed = next;
    }
}

// Two keys may share a time to make a jump; a slope of 0 there avoids dividing by zero.
float Secant(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean is never steep enough to carry the curve past a neighbouring key.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 1.5. Slopes of opposite sign, or a flat side, give 0, which makes the
    // curve level at a peak or a dip.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

bool RemovePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

std::vector<KeyWord> ParseKeys(std::string_view text, bool areHeld) {
    std::vector<KeyWord> keys;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        const std::size_t at = word.find('@');
        keys.push_back({word.substr(0, at), at == std::string::npos ? NoTime : ParseNumber(word.substr(at + 1))});
    }
    if (keys.empty()) throw std::runtime_error("there are no keys");

    if (areHeld) keys.push_back({"", 1});
    // The front goes first so that a lone key lies at 0, not 1.
    if (keys.front().time == NoTime) keys.front().time = 0;
    if (keys.back().time == NoTime) keys.back().time = 1;
    SpreadEvenly(keys);
    if (!std::ranges::is_sorted(keys, {}, &KeyWord::time) || keys.front().time < 0 || keys.back().time > 1)
        throw std::runtime_error(fmt::format("the times of \"{}\" must rise from 0 to 1", text));
    if (areHeld) keys.pop_back();
    return keys;
}

Curve::Curve(std::vector<Key> keys, Shape shape, bool loops)
    : _keys(std::move(keys)), _slopes(_keys.size()), _shape(shape) {
    // With no keys this would wrap around, hence the need for at least one.
    const std::size_t last = _keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        _slopes[i] = SlopeBetween(Secant(_keys[i - 1], _keys[i]), Secant(_keys[i], _keys[i + 1]));
    // Without looping both end slopes stay 0, so the curve starts and ends at rest. A loop gives
    // both ends the same slope, so the seam doesn't show.
    if (loops && last > 0)
        _slopes[0] = _slopes[last] = SlopeBetween(Secant(_keys[last - 1], _keys[last]), Secant(_keys[0], _keys[1]));
}

Curve Curve::Parse(std::string_view text, bool loops) {
    Shape shape = Shape::Smooth;
    if (RemovePrefix(text, "linear "))
        shape = Shape::Linear;
    else if (RemovePrefix(text, "step "))
        shape = Shape::Step;

    std::vector<Key> keys;
    for (const KeyWord& key : ParseKeys(text, shape == Shape::Step)) keys.push_back({key.time, ParseNumber(key.word)});
    return {std::move(keys), shape, loops};
}

void Curve::ReadFrom(const DataNode& node, const DataReader& /*reader*/) {
    const std::string& text = node.AsText();
    // Parse throws before the assignment, so a mistake leaves the old curve in place.
    try {
        *this = Parse(text);
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

float Curve::Evaluate(float time) const {
    std::size_t next = 0;
    while (next < _keys.size() && _keys[next].time <= time) ++next;
    // Times before the first key take its value, and times from the last key on take the last
    // value.
    if (next == 0) return _keys.front().value;
    const Key& from = _keys[next - 1];
    if (next == _keys.size() || _shape == Shape::Step) return from.value;

    const Key& to = _keys[next];
    // The search leaves from.time <= time < to.time, so the span is above zero even where keys
    // share a time.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (_shape == Shape::Linear) return LerpUnclamped(from.value, to.value, t);
    // A cubic Hermite curve. Slopes are per unit of time, so the span scales them, and their term
    // vanishes at both keys.
    const float rest = 1 - t;
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * rest * (_slopes[next - 1] * rest - _slopes[next] * t);
}

} // namespace velmora
