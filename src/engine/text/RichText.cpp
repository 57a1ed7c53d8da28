/*
 * Turns marked-up text into characters and a style for each, in one pass from left to right. Parse
 * cuts the input at its tags, Append decodes the text between them and stamps it with the style
 * now in force, and ApplyTag changes that style for what follows. Text therefore has to be
 * appended before the tag after it is applied.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <charconv>

namespace velmora {
namespace {

constexpr int MinSizePercent = 10;
constexpr int MaxSizePercent = 500;

// Strips one pair of matching quotes. The length check keeps a lone quote from counting as both
// ends.
std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// Takes a whole number followed by exactly one percent sign: 70% gives 0.7 and 900% is held to 5,
// while 70 and 70.5% are refused.
std::optional<float> ParsePercent(std::string_view value) {
    int percent = 0;
    const auto [rest, error] = std::from_chars(value.begin(), value.end(), percent);
    if (error != std::errc() || std::string_view(rest, value.end()) != "%") return std::nullopt;
    return static_cast<float>(std::clamp(percent, MinSizePercent, MaxSizePercent)) / 100;
}

/// Each kind of tag nests on its own, so tags of different kinds may overlap.
class Parser {
public:
    RichText Parse(std::string_view markup) {
        std::size_t plainStart = 0;
        for (std::size_t open = markup.find('<'); open != std::string_view::npos; open = markup.find('<', open + 1)) {
            const std::size_t close = markup.find_first_of("<>", open + 1);
            // Another opening bracket came first, or nothing closes this one, so it stays in the
            // pending text and the search goes on behind it.
            if (close == std::string_view::npos || markup[close] != '>') continue;
            Append(markup.substr(plainStart, open - plainStart));
            // After a refused tag the pending text starts at its bracket, so the tag is later
            // appended as written.
            plainStart = ApplyTag(markup.substr(open + 1, close - open - 1)) ? close + 1 : open;
        }
        Append(markup.substr(plainStart));
        return std::move(_text);
    }

private:
    void Append(std::string_view plain) {
        _text.characters += DecodeUtf8(plain);
        // Resizing fills only the new places, so earlier characters keep their styles and both
        // lists stay equally long.
        _text.styles.resize(_text.characters.size(),
                            {.color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
                             .scale = _scales.empty() ? 1 : _scales.back(),
                             .isStruck = _isStruck,
                             .isUnderlined = _isUnderlined,
                             .link = _link});
    }

    /// False when it is no tag.
    bool ApplyTag(std::string_view tag) {
        // Only the first equals sign divides name from value, so a link's id may contain more of
        // them.
        if (const std::size_t equals = tag.find('='); equals != std::string_view::npos)
            return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));

        // Names must match exactly. Strike and underline are plain flags, so one closing tag ends
        // them however often they were opened.
        if (tag == "br")
            Append("\n");
        else if (tag == "s" || tag == "/s")
            _isStruck = tag == "s";
        else if (tag == "u" || tag == "/u")
            _isUnderlined = tag == "u";
        else if (tag == "/link")
            _link.reset();
        else if (tag == "/color")
            Pop(_colors);
        else if (tag == "/size")
            Pop(_scales);
        else
            return false;
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        // The innermost value replaces the outer one: size=50% inside size=200% gives 0.5, not 1.
        if (name == "color") return Push(_colors, Color::Parse(value));
        if (name == "size") return Push(_scales, ParsePercent(value));
        if (name != "link") return false;
        _link = _text.links.size();
        _text.links.emplace_back(value);
        return true;
    }

    // A value that could not be parsed pushes nothing and makes the tag ordinary text.
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static void Pop(auto& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    RichText _text;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    bool _isStruck = false;
    bool _isUnderlined = false;
    std::optional<std::size_t> _link;
};

} // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

} // namespace velmora
