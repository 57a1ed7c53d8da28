/*
 * Puts amounts and version strings into their shared forms, and draws weighted random indices.
 * Amounts are cut as digit strings, not divided, so no rounding enters.
 */
#include "game/foundation/CommonExtends.h"

#include "engine/core/Log.h"
#include "game/foundation/Consts.h"

#include <boost/describe/enum_to_string.hpp>

#include <charconv>
#include <numeric>

namespace velmora::CommonExtends {
namespace {

constexpr std::size_t DigitsPerGroup = 3;

// Takes digits without a sign. For 12345, (5 - 1) / 3 gives the first letter, which leaves two
// whole digits and one of fraction: "12.3K". 1000 loses its zeros and its point and gives "1K".
std::string ShortenDigits(const std::string& digits) {
    const auto letter =
        std::min(static_cast<BigNumberLetter>((digits.size() - 1) / DigitsPerGroup), BigNumberLetter::B);
    if (letter == BigNumberLetter::None) return digits;

    const std::size_t wholeDigits = digits.size() - static_cast<std::size_t>(letter) * DigitsPerGroup;
    // Past the last letter there can be more than three whole digits; the inner min then keeps the
    // unsigned subtraction from wrapping and leaves no fraction.
    std::string fraction = digits.substr(wholeDigits, DigitsPerGroup - std::min(wholeDigits, DigitsPerGroup));
    while (fraction.ends_with('0')) fraction.pop_back();

    return digits.substr(0, wholeDigits) + (fraction.empty() ? "" : ".") + fraction +
           boost::describe::enum_to_string(letter, "");
}

} // namespace

std::string GetLetterFormattedNumber(std::int64_t amount) {
    const std::string text = std::to_string(amount);
    // The sign is cut from the text rather than the number negated, since the smallest 64-bit
    // value has no positive counterpart.
    return amount < 0 ? "-" + ShortenDigits(text.substr(1)) : ShortenDigits(text);
}

std::string GetColorPriceAmountText(std::int64_t ownedValue, std::int64_t compareTo) {
    const std::string number = GetLetterFormattedNumber(compareTo);
    return ownedValue >= compareTo ? number : InLackingColor(number);
}

std::string InLackingColor(std::string_view text) {
    const auto byte = [](float channel) { return static_cast<int>(channel * 255); };
    const auto [r, g, b, a] = Consts::LackingTextColor;
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(r), byte(g), byte(b), byte(a), text);
}

int VersionStringToCode(std::string_view version) {
    std::int64_t code = 0;
    for (std::size_t begin = 0, end = 0; end != std::string_view::npos; begin = end + 1) {
        end = version.find('.', begin);
        const std::string_view part = version.substr(begin, end - begin);
        if (part.size() > DigitsPerGroup)
            Log::Error("{} 버전 정보는 000.000.000 과 같은 포맷이어야 함(4자리 미만)", version);

        code = code * 1000 + ParseInt(part);
        // Checked after each part, so the next multiplication by 1000 starts from a value that
        // fits an int and cannot overflow 64 bits.
        if (!std::in_range<int>(code)) throw std::out_of_range(fmt::format("The version \"{}\" is too large", version));
    }
    return static_cast<int>(code);
}

int ParseInt(std::string_view text) {
    std::string_view digits = text;
    while (digits.starts_with(' ')) digits.remove_prefix(1);
    while (digits.ends_with(' ')) digits.remove_suffix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at the first character that is no digit, so the end is compared too: "12a"
    // yields 12 and is still refused.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    return value;
}

int GetRandomIndexByProportion(std::span<const float> chances) {
    // With chances 1 and 3 and a random value of 0.5 the draw is 2: the sum reaches 1, then 4, so
    // index 1 is taken.
    const float draw = std::accumulate(chances.begin(), chances.end(), 0.0F) * Random().Value();
    float sum = 0;
    for (int i = 0; i < std::ssize(chances); ++i) {
        sum += chances[i];
        if (sum >= draw) return i;
    }
    return -1;
}

} // namespace velmora::CommonExtends
