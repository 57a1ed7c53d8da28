#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// A text with its markup taken out and turned into a style for each character.
///
/// The tags are `<color=#RRGGBB[AA]>`, `<size=70%>`, `<s>`, `<u>`, `<link="id">` and `<br>`. A closing tag with nothing
/// to close is dropped, and whatever else stands in angle brackets is ordinary text.
struct RichText {
    struct Style {
        std::optional<Color> color;
        /// A share of the font size.
        float scale = 1;
        bool isStruck = false;
        bool isUnderlined = false;
        /// An index into `links`.
        std::optional<std::size_t> link;
    };

    static RichText Parse(std::string_view markup);

    std::u32string characters;
    /// One for each character.
    std::vector<Style> styles;
    std::vector<std::string> links;
};

} // namespace velmora
