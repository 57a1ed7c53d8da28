#pragma once

#include "game/save/UserDataSummary.h"
#include "game/tables/Reward.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace velmora {

class UserMainData;

/// A document that is not JSON, or not of the shape that the save has.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The JSON document of the save. The description of each entity drives both directions: its field names are the keys,
/// written in their order. A reader takes any order, skips unknown keys and keeps the defaults of missing ones.
namespace UserDataConverter {

std::string WriteJson(const UserMainData& mainData);

/// The tree is not initialised yet.
std::unique_ptr<UserMainData> ReadJson(std::string_view json);

/// Builds no records, and needs each key that it reads, except the gems.
UserDataSummary ReadSummary(std::string_view json);

/// An array of objects with "ItemType", "ItemId" and "ItemAmount", as attached to a mail.
std::vector<Reward> ReadRewards(std::string_view json);

} // namespace UserDataConverter
} // namespace velmora
