#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Enums.h"
#include "game/save/SavedMap.h"
#include "game/save/UserDataBase.h"

#include <limits>

namespace velmora {

/// A new player id: twelve upper-case hexadecimal digits.
std::string GetShortHashId();

struct ProfileDataEntity {
    std::string Pid = GetShortHashId();
    std::string AppVersion;
    std::int64_t Revision = 0;
    bool IsRemoveInterstitialAds = false;
    bool HasNoLimitBoostItem = false;
    SavedMap<int> Purchased;
    SavedMap<int> DailyRewardsReceived;
    SavedMap<int> DailyAdsWatched;
    tsl::ordered_map<AvatarType, int> GachaCounts;
    bool CloudLoginDenied = false;
    bool IsWrittenReview = false;
    std::int64_t TotalRewardAdsWatched = 0;
    bool IsAgreedToTerms = false;
    /// Store transaction ids of purchases that this save has granted and the store may still report.
    std::vector<std::string> DeliveredTransactionIds;
    /// Mails whose attachments this save holds, until the mailbox no longer has them.
    std::vector<std::string> ClaimedMailIds;
};
BOOST_DESCRIBE_STRUCT(ProfileDataEntity, (),
                      (Pid, AppVersion, Revision, IsRemoveInterstitialAds, HasNoLimitBoostItem, Purchased,
                       DailyRewardsReceived, DailyAdsWatched, GachaCounts, CloudLoginDenied, IsWrittenReview,
                       TotalRewardAdsWatched, IsAgreedToTerms, DeliveredTransactionIds, ClaimedMailIds))

/// Who the player is, and what the player has bought, claimed and agreed to.
class UserProfileData : public UserDataBase<ProfileDataEntity> {
public:
    /// Also stamps the running version.
    void Init(UserDataRoot* root) override;

    const std::string& Pid() const { return _entity.Pid; }
    const std::string& AppVersion() const { return _entity.AppVersion; }
    int VersionCode() const;

    /// How often the save has been written, up to the top of its range, where it stays.
    std::int64_t Revision() const { return _entity.Revision; }
    void AddRevision() {
        if (_entity.Revision < std::numeric_limits<std::int64_t>::max()) ++_entity.Revision;
    }

    bool IsRemoveInterstitialAds() const { return _entity.IsRemoveInterstitialAds; }
    void SetIsRemoveInterstitialAds(bool isRemoveInterstitialAds);
    bool HasNoLimitBoostItem() const { return _entity.HasNoLimitBoostItem; }
    void SetNoLimitBoostPurchased(bool hasNoLimitBoost);

    /// The number of different products bought, or asked about with `HadPurchased`.
    int PurchasedCount() const { return static_cast<int>(_entity.Purchased.size()); }
    int GetPurchased(std::string_view id) const { return ValueOf(_entity.Purchased, id); }
    bool HadPurchased(std::string_view id) { return EntryOf(_entity.Purchased, id) > 0; }
    void AddPurchased(std::string_view id);

    bool HasDailyFreeRewardCount(std::string_view productId);
    bool HasDailyAdsWatchCount(std::string_view productId);
    bool CanReceiveDailyRewards(std::string_view productId);
    int GetDailyAdsWatched(std::string_view productId) { return EntryOf(_entity.DailyAdsWatched, productId); }
    std::int64_t TotalRewardAdsWatched() const { return _entity.TotalRewardAdsWatched; }
    void AddDailyAdsWatched(std::string_view productId);
    void AddDailyRewardsReceived(std::string_view productId);
    void ResetAllDailyRewardsReceived();

    /// A purchase that the store reports again after its grant was saved is confirmed without a second grant.
    bool IsDelivered(std::string_view transactionId) const;
    void AddDelivered(std::string_view transactionId);
    /// Once the store has confirmed the purchase.
    void ForgetDelivered(std::string_view transactionId);

    /// A claimed mail that the mailbox still holds is dropped without a second grant.
    bool IsMailClaimed(std::string_view mailId) const;
    void AddClaimedMail(std::string_view mailId);
    /// Forgets the claims of mails that the mailbox no longer holds.
    void KeepClaimedMailsAmong(const std::vector<std::string>& mailboxIds);

    int GetGachaCounts(AvatarType type) { return _entity.GachaCounts[type]; }
    void AddGachaCounts(AvatarType type);

    /// These three go out with the next write; they do not cause one.
    void SetCloudLoginDenied(bool isDenied) { _entity.CloudLoginDenied = isDenied; }
    void SetIsWrittenReview(bool isWrittenReview) { _entity.IsWrittenReview = isWrittenReview; }
    void SetAgreedToTerms(bool isAgreed) { _entity.IsAgreedToTerms = isAgreed; }
    bool CloudLoginDenied() const { return _entity.CloudLoginDenied; }
    bool IsWrittenReview() const { return _entity.IsWrittenReview; }
    bool IsAgreedToTerms() const { return _entity.IsAgreedToTerms; }

    Signal<> OnPurchasedMoveSpeedBoost;
    Signal<const std::string&> OnAddDailyReward;
};

} // namespace velmora
