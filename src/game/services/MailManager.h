#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Singleton.h"
#include "game/save/RewardResult.h"
#include "game/services/Packets.h"
#include "game/tables/Reward.h"

namespace velmora {

/// The player's mailbox at the back end. Requests wait under the loading overlay, and a failed one shows a message.
class MailManager : public Singleton<MailManager> {
public:
    static constexpr double ReloadLimitIntervalSec = 2;

    using OnRemoveComplete = std::function<void(bool isSuccess, const std::optional<ResponseRemoveMail>&)>;

    /// Without the mails that the save has claimed.
    const std::vector<MailData>& Mails() const { return _mails; }
    bool IsLoading() const { return _isLoading; }

    /// Does nothing shortly after a successful load. A failed one keeps the list.
    void TryLoadMails();

    /// For a mail without attachments; one with attachments is claimed. The response carries the removed mail. Only
    /// a successful answer tells which claims are done with.
    void RemoveMail(const std::string& mailId, OnRemoveComplete onRemoveComplete);

    /// Grants the attachments and has the save hold them with the mail's id, in one write, before the mailbox is asked
    /// to drop the mail. A game that ends in between has the gift, and its next load drops the mail without granting it
    /// again. Grants nothing for a mail that was claimed before.
    std::vector<RewardResult> ClaimMail(const std::string& mailId, std::span<const Reward> attachments);

    /// Raised whenever the list is set, even to the same mails.
    Signal<const std::vector<MailData>&> OnLoadedMails;

private:
    /// A list from a successful answer of the back end. The claims of mails that it lacks are done with, and the
    /// claimed mails that it still holds are left out. After a load the first of them is dropped; a removal's answer
    /// drops none, so that a back end that keeps a mail cannot start an endless round of removals.
    void TakeMailbox(std::vector<MailData> mails, bool dropsClaimed);
    void DropClaimedMail(const std::string& mailId);
    void SetMails(std::vector<MailData> mails);

    std::vector<MailData> _mails;
    DateTime _reloadingLimitTime;
    bool _isLoading = false;
};

} // namespace velmora
