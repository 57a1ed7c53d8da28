/*
 * Keeps the player's identity, purchases, daily shop counts and claims in one entity. The methods
 * that record a purchase, an ad, a reward or a mail change the entity first, then mark the save
 * dirty, and emit a signal last where they have one, so listeners see the new state. Transaction
 * and mail ids are kept as lists without duplicates, which is what lets a grant be recognised when
 * it is reported again.
 */
#include "game/save/UserProfileData.h"

#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "game/foundation/CommonExtends.h"
#include "game/tables/ShopTable.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

namespace velmora {

// Hashes 16 random bytes and keeps the first 6 bytes of the digest, so there are 2^48 possible
// ids. It is the initial value of `Pid`, so it runs whenever an entity is default-built, and a
// throw here stops that construction.
std::string GetShortHashId() {
    constexpr int IdBytes = 6;

    // Not the run's random source: two players who start with the same seed are still two players.
    std::array<unsigned char, 16> guid{};
    if (RAND_bytes(guid.data(), guid.size()) != 1) throw std::runtime_error("The system has no random bytes to give");
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(guid.data(), guid.size(), digest.data());
    // The padding keeps the length fixed: a byte of 10 becomes "0A", not "A".
    return fmt::format("{:02X}", fmt::join(digest.begin(), digest.begin() + IdBytes, ""));
}

void UserProfileData::Init(UserDataRoot* root) {
    UserRecord::Init(root);
    // Replaces the version that was read from the save, so whoever needs the earlier one has to
    // read it before `Init`.
    _entity.AppVersion = BuildSettings::Version;
    Log::Info("Version : {}, Code: {}", AppVersion(), VersionCode());
}

int UserProfileData::VersionCode() const {
    return CommonExtends::VersionStringToCode(AppVersion());
}

void UserProfileData::SetIsRemoveInterstitialAds(bool isRemoveInterstitialAds) {
    _entity.IsRemoveInterstitialAds = isRemoveInterstitialAds;
    MarkDirty();
}

void UserProfileData::SetNoLimitBoostPurchased(bool hasNoLimitBoost) {
    _entity.HasNoLimitBoostItem = hasNoLimitBoost;
    MarkDirty();
    // Losing the boost sends no signal.
    if (hasNoLimitBoost) OnPurchasedMoveSpeedBoost.Emit();
}

void UserProfileData::AddPurchased(std::string_view id) {
    ++EntryOf(_entity.Purchased, id);
    MarkDirty();
}

bool UserProfileData::HasDailyFreeRewardCount(std::string_view productId) {
    const auto& product = ShopTable::Instance().GetDataById(productId);
    // With a `DailyFreeCount` of 2, the answer is true after 0 or 1 rewards and false after 2.
    // Zero means no free reward here.
    return !product.AdId.empty() && product.DailyFreeCount > 0 &&
           EntryOf(_entity.DailyRewardsReceived, productId) < product.DailyFreeCount;
}

bool UserProfileData::HasDailyAdsWatchCount(std::string_view productId) {
    const auto& product = ShopTable::Instance().GetDataById(productId);
    // Unlike the free count, an ad count of zero means no limit.
    const bool isUnlimited = product.DailyAdCount == 0;
    return !product.AdId.empty() && (isUnlimited || GetDailyAdsWatched(productId) < product.DailyAdCount);
}

bool UserProfileData::CanReceiveDailyRewards(std::string_view productId) {
    return HasDailyFreeRewardCount(productId) || HasDailyAdsWatchCount(productId);
}

void UserProfileData::AddDailyAdsWatched(std::string_view productId) {
    ++EntryOf(_entity.DailyAdsWatched, productId);
    // The daily reset clears the count per product but leaves this total alone.
    ++_entity.TotalRewardAdsWatched;
    MarkDirty();
}

void UserProfileData::AddDailyRewardsReceived(std::string_view productId) {
    ++EntryOf(_entity.DailyRewardsReceived, productId);
    MarkDirty();
    OnAddDailyReward.Emit(std::string(productId));
}

void UserProfileData::ResetAllDailyRewardsReceived() {
    // A later version's products keep their counts as they were read.
    const auto eraseKnown = [](SavedMap<int>& counts) {
        // `erase` already returns the entry after the erased one, so the loop steps forward itself
        // only when it keeps an entry.
        for (auto entry = counts.begin(); entry != counts.end();)
            entry = IsKnownId(IdTable::ShopProduct, entry->first) ? counts.erase(entry) : std::next(entry);
    };
    eraseKnown(_entity.DailyRewardsReceived);
    eraseKnown(_entity.DailyAdsWatched);
}

namespace {

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    // A linear scan; `ForgetDelivered` and `KeepClaimedMailsAmong` are what shorten the lists it
    // runs over.
    return std::ranges::find(ids, id) != ids.end();
}

/// Whether the id was new to the list.
bool AddOnce(std::vector<std::string>& ids, std::string_view id) {
    if (Holds(ids, id)) return false;
    ids.emplace_back(id);
    return true;
}

} // namespace

bool UserProfileData::IsDelivered(std::string_view transactionId) const {
    return Holds(_entity.DeliveredTransactionIds, transactionId);
}

void UserProfileData::AddDelivered(std::string_view transactionId) {
    if (AddOnce(_entity.DeliveredTransactionIds, transactionId)) MarkDirty();
}

void UserProfileData::ForgetDelivered(std::string_view transactionId) {
    if (std::erase(_entity.DeliveredTransactionIds, transactionId) > 0) MarkDirty();
}

bool UserProfileData::IsMailClaimed(std::string_view mailId) const {
    return Holds(_entity.ClaimedMailIds, mailId);
}

void UserProfileData::AddClaimedMail(std::string_view mailId) {
    if (AddOnce(_entity.ClaimedMailIds, mailId)) MarkDirty();
}

// Expects the ids of the whole mailbox: a mail left out of the list loses its claim, and an empty
// list forgets every claim.
void UserProfileData::KeepClaimedMailsAmong(const std::vector<std::string>& mailboxIds) {
    const auto isGone = [&](const std::string& id) { return !Holds(mailboxIds, id); };
    if (std::erase_if(_entity.ClaimedMailIds, isGone) > 0) MarkDirty();
}

void UserProfileData::AddGachaCounts(AvatarType type) {
    ++_entity.GachaCounts[type];
    MarkDirty();
}

} // namespace velmora
