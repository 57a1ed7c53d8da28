#pragma once

#include "game/save/TimeStamp.h"
#include "game/save/UserDataSummary.h"
#include "game/tables/Reward.h"

#include <functional>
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
///
/// Only a document that does not parse, or a value of the wrong JSON type, is refused. What this version does not
/// understand (a key that is no field, an entry under a choice that it does not know, such a choice itself, which the
/// field plays as its default) goes to the tree's `ForeignContent` and is written back as read. A number that does
/// not fit its field is mended, with a warning counted by `SaveMends`: beyond the range, to the nearest end; a
/// fraction, to the nearest integer. A date that does not parse is taken as now.
namespace UserDataConverter {

std::string WriteJson(const UserMainData& mainData);

/// The tree is not initialised yet.
std::unique_ptr<UserMainData> ReadJson(std::string_view json);

/// Visits every time stamp of the tree, with the path of its keys.
void ForEachTimeStamp(UserMainData& mainData, const std::function<void(const std::string&, TimeStamp&)>& visit);

/// Builds no records, and needs each key that it reads, except the gems.
UserDataSummary ReadSummary(std::string_view json);

/// An array of objects with "ItemType", "ItemId" and "ItemAmount", as attached to a mail.
std::vector<Reward> ReadRewards(std::string_view json);

} // namespace UserDataConverter
} // namespace velmora
