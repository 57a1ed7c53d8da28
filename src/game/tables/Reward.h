#pragma once

#include "game/foundation/Enums.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace velmora {

/// An amount of something that the player can be given.
struct Reward {
    Reward() = default;
    Reward(velmora::ItemType type, std::string id, std::int64_t amount)
        : ItemType(type), ItemId(std::move(id)), ItemAmount(amount) {}
    Reward(velmora::ItemType type, std::int64_t amount) : ItemType(type), ItemAmount(amount) {}

    bool operator==(const Reward&) const = default;

    velmora::ItemType ItemType{};
    /// A currency's name, a skin, costume or buff id, a bundle's group, or the name of a one-off effect.
    std::string ItemId;
    std::int64_t ItemAmount = 0;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (ItemType, ItemId, ItemAmount))

} // namespace velmora
