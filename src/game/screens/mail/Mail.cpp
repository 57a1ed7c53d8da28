/*
 * Turns a mail from the back end into what the mailbox can show: attachments the game knows,
 * whether the mail has expired, and a text for the time left. No state is kept here. Expiry is
 * measured against the server clock on each call, so the same mail can give a different answer
 * later.
 */
#include "game/screens/mail/Mail.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/foundation/CommonUtils.h"
#include "game/foundation/Consts.h"
#include "game/foundation/ServerTime.h"
#include "game/progression/RewardSystem.h"
#include "game/save/UserDataConverter.h"
#include "game/services/Packets.h"
#include "game/tables/DataTable.h"

namespace velmora {
namespace {

/// Keeps an absurd expiry within what a time span can hold.
constexpr double LongestSecondsLeft = 9999.0 * 24 * 60 * 60;

// Negative once the moment has passed: an expiry 5000 ms ago gives -5.
double SecondsLeft(const MailData& mail) {
    return (mail.ExpirationTimeMs - TimeUtil::DateTimeToJSMilliSeconds(ServerTime::Now())) / 1000;
}

// Currencies and Etc items are checked by name. For other types the lookup itself is the test, and
// a TableError means unknown.
bool IsKnown(const Reward& reward) {
    if (CurrencyType type{}; reward.ItemType == ItemType::Currency)
        return boost::describe::enum_from_string(reward.ItemId.c_str(), type);
    if (reward.ItemType == ItemType::Etc)
        return reward.ItemId == Consts::ItemId_RemoveInterstitialAds ||
               reward.ItemId == Consts::ItemId_MoveBoostNoLimit;

    try {
        RewardSystem::GetRewardInfo(reward);
        return true;
    } catch (const TableError&) {
        return false;
    }
}

} // namespace

std::vector<Reward> Mail::Attachments(const MailData& mail) {
    if (mail.Rewards.empty()) return {};

    std::vector<Reward> rewards;
    try {
        rewards = UserDataConverter::ReadRewards(mail.Rewards);
    } catch (const SaveFormatError& error) {
        Log::Warning("The rewards of mail {} cannot be read: {}", mail.MailId, error.what());
    }
    // An unknown item costs only itself, while unreadable data above leaves the whole list empty.
    std::erase_if(rewards, [&](const Reward& reward) {
        if (IsKnown(reward)) return false;
        Log::Warning("Mail {} names an unknown item: {} {}", mail.MailId, FormatValue(reward.ItemType), reward.ItemId);
        return true;
    });
    return rewards;
}

bool Mail::HasExpiry(const MailData& mail) {
    // Zero counts as an expiry; only negative values mean none.
    return mail.ExpirationTimeMs >= 0;
}

bool Mail::IsExpired(const MailData& mail) {
    return HasExpiry(mail) && SecondsLeft(mail) < 0;
}

std::string Mail::TimeLeftText(const MailData& mail) {
    // A mail without expiry and one already expired both hand 0 to the formatter.
    const double seconds = HasExpiry(mail) ? std::clamp(SecondsLeft(mail), 0.0, LongestSecondsLeft) : 0;
    return FormatUtil::GetLargestTimeUnitFormattedTime(TimeSpan::FromSeconds(seconds).Ticks());
}

} // namespace velmora
