#pragma once

#include "game/foundation/Enums.h"
#include "game/save/SaveDomain.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// One granted amount. Freezing it holds it back from the displays until its icons land and melt it.
struct RewardResult {
    velmora::ItemType ItemType{};

    /// The currency's name or the item's id; empty for experience.
    std::string Id;
    std::int64_t Amount = 0;

    /// Empty for a player-wide currency.
    std::string StageId;

    RewardResult Freeze() const;
    void Melt() const { Melt(Amount); }
    void Melt(std::int64_t amount) const;

    bool operator==(const RewardResult&) const = default;
};
BOOST_DESCRIBE_STRUCT(RewardResult, (), (ItemType, Id, Amount, StageId))

constexpr auto SavedDomains(const RewardResult*) {
    return std::array{FieldDomain{"Amount", Domain::Count}};
}

namespace RewardResultExtension {

/// Gives the results back, each frozen.
std::vector<RewardResult> Freeze(std::vector<RewardResult> results);
void Melt(std::span<const RewardResult> results);

/// Every result of that item melts what one landing icon carries.
void Melt(std::span<const RewardResult> results, ItemType itemType, std::string_view id, std::int64_t amount,
          std::string_view stageId);

} // namespace RewardResultExtension

} // namespace velmora
