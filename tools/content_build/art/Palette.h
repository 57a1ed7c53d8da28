#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A set of variants, each of which gives values to the slots that drawings write as `var(--slot)`.
class Palette {
public:
    explicit Palette(const std::filesystem::path& file);

    /// Takes over the other's fallback values for the slots that have none here.
    void BorrowDefaults(Palette other);

    /// In the file's order, without "default".
    const std::vector<std::string>& Variants() const { return _variants; }

    /// The variant's value, else the default one, else a shade derived for "<slot>-light" and "<slot>-dark".
    std::optional<std::string> Value(const std::string& variant, const std::string& slot) const;

private:
    using Slots = std::map<std::string, std::string>;

    std::optional<std::string> Resolve(const std::string& variant, const std::string& slot, int depth) const;

    std::vector<std::string> _variants;
    std::map<std::string, Slots> _slots;
};

} // namespace velmora
