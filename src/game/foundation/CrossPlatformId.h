#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The id of one product or ad unit in each store. The desktop's local services go by the Android id.
struct CrossPlatformId {
    std::string AndroidId;
    std::string IosId;

    const std::string& CurrentPlatformId() const { return AndroidId; }
    bool HasId() const { return !CurrentPlatformId().empty(); }
    bool Matches(std::string_view id) const { return HasId() && CurrentPlatformId() == id; }
};

} // namespace velmora
