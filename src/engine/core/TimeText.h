#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What the texts of `DateTime` and `TimeSpan` have in common.
namespace velmora::TimeText {

/// Gives the number that a pattern letter stands for, or nothing when the letter is plain text.
using Fields = std::function<std::optional<int>(char letter)>;

/// Fills a pattern. A run of a field's letter is its number with at least that many digits, a run of f is the fraction
/// of the second in `ticks`, and a backslash quotes the next character.
std::string Fill(std::string_view pattern, std::int64_t ticks, const Fields& fields);

/// Reads a text from left to right. A mismatch is remembered, so that the caller checks once, at the end.
class Reader {
public:
    explicit Reader(std::string_view text) : _rest(text) {}

    /// Takes the character when it comes next.
    bool Accept(char character);
    void Expect(char character) { _isSound &= Accept(character); }
    int Number(int minDigits, int maxDigits, int maxValue);

    /// "hh:mm:ss[.fffffff]", in ticks.
    std::int64_t TimeOfDay();

    bool MatchedAll() const { return _isSound && _rest.empty(); }

private:
    std::string_view _rest;
    bool _isSound = true;
};

} // namespace velmora::TimeText
