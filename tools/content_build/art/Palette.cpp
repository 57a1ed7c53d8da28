/*
 * Loads variants of slot values from a YAML file and looks them up. A lookup tries the variant,
 * then the defaults, and follows aliases by starting again with the new slot. If neither has the
 * slot, a light or dark shade is derived from its base.
 */
#include "content_build/art/Palette.h"

#include "engine/core/Color.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <cmath>

namespace velmora {
namespace {

const std::string DefaultVariant = "default";
// Derived shades count as steps too. Aliases that form a circle run into this limit and end
// without a value.
constexpr int MaxAliasDepth = 8;

/// Light is creamy and shade is reddish, which keeps derived colours warm where white and black would grey them.
constexpr Color Sunlight{1, 0.99f, 0.94f};
constexpr float SunlightShare = 0.35f;
constexpr Color Shade{0.84f, 0.77f, 0.77f};

// White darkens to "#D6C4C4" and black lightens to "#595854". "none" has no shade and stays as it
// is, and anything that is not a colour gives no value.
std::optional<std::string> Shaded(const std::optional<std::string>& value, bool lighter) {
    if (value == "none") return value;
    const auto base = Color::Parse(value.value_or(""));
    if (!base) return std::nullopt;

    const Color color = lighter ? *base + (Sunlight - *base) * SunlightShare : *base * Shade;
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    // What follows the six digits, such as an alpha, is kept as written.
    return fmt::format("#{:02X}{:02X}{:02X}{}", byte(color.r), byte(color.g), byte(color.b), value->substr(7));
}

} // namespace

Palette::Palette(const std::filesystem::path& file) try {
    for (const auto& variant : YAML::LoadFile(file)) {
        const auto name = variant.first.as<std::string>();
        if (_slots.contains(name)) throw YAML::Exception(variant.first.Mark(), "the variant is given twice");
        if (name != DefaultVariant) _variants.push_back(name);

        Slots& slots = _slots[name];
        for (const auto& slot : variant.second) {
            // YAML takes an unquoted "#AA0000" for a comment, which leaves the slot null.
            if (!slot.second.IsScalar())
                throw YAML::Exception(slot.first.Mark(), "the slot has no value (a colour needs quotes)");
            slots[slot.first.as<std::string>()] = slot.second.Scalar();
        }
    }
} catch (const YAML::Exception& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
}

void Palette::BorrowDefaults(Palette other) {
    // merge moves over only the keys that are missing here, so values already present win. It
    // empties the other map, which is why that palette is taken by value.
    _slots[DefaultVariant].merge(other._slots[DefaultVariant]);
}

std::optional<std::string> Palette::Value(const std::string& variant, const std::string& slot) const {
    return Resolve(variant, slot, 0);
}

std::optional<std::string> Palette::Resolve(const std::string& variant, const std::string& slot, int depth) const {
    if (depth > MaxAliasDepth) return std::nullopt;

    for (const auto& source : {variant, DefaultVariant}) {
        const auto slots = _slots.find(source);
        if (slots == _slots.end() || !slots->second.contains(slot)) continue;

        const std::string& value = slots->second.at(slot);
        const bool isAlias = value.starts_with("var(--") && value.ends_with(')');
        // The alias is looked up in the variant first asked for, even when it was found among the
        // defaults. A default roof of `var(--wall)` thus takes the red wall in the variant red.
        return isAlias ? Resolve(variant, value.substr(6, value.size() - 7), depth + 1) : value;
    }

    const bool lighter = slot.ends_with("-light");
    if (!lighter && !slot.ends_with("-dark")) return std::nullopt;
    // Only the last suffix is cut, so "roof-dark-light" is the lightened form of "roof-dark".
    return Shaded(Resolve(variant, slot.substr(0, slot.rfind('-')), depth + 1), lighter);
}

} // namespace velmora
