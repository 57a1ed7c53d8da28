/*
 * Loads the player's mailbox, grants attachments and has claimed mails removed from the back end.
 * The save's list of claimed ids decides what is shown, so a claimed mail stays hidden even while
 * the mailbox still holds it. ClaimMail grants and hides a mail, then DropClaimedMail saves and
 * calls RemoveMail; TryLoadMails picks up removals that did not get through. Each new list goes
 * through SetMails, which tells the listeners.
 */
#include "game/services/MailManager.h"

#include "engine/core/Log.h"
#include "game/flow/Loading.h"
#include "game/foundation/ServerTime.h"
#include "game/progression/RewardSystem.h"
#include "game/save/UserData.h"
#include "game/services/HTTP.h"
#include "game/services/ServiceNotices.h"

namespace velmora {
namespace {

UserProfileData& Profile() {
    return UserData::GetFromMain<UserProfileData>();
}

bool IsClaimed(const MailData& mail) {
    return Profile().IsMailClaimed(mail.MailId);
}

std::vector<MailData> WithoutClaimed(std::vector<MailData> mails) {
    std::erase_if(mails, IsClaimed);
    return mails;
}

/// The mailbox may drop a claimed mail only once the save on the disk holds the claim. A claim is rare enough for its
/// frame to wait for the disk.
bool IsClaimSaved() {
    UserData::SaveData();
    UserData::WaitForWrites();
    return UserData::LastWriteError().empty();
}

} // namespace

void MailManager::TryLoadMails() {
    // Does nothing until the limit has passed. The limit is set only after a successful reply, so
    // a failed load can be tried again at once.
    if (_reloadingLimitTime > ServerTime::Now()) return;

    Log::Info("메일 로드 시도");
    _isLoading = true;
    const RequestMails request{Profile().Pid()};
    Loading::Play(HTTP::RequestWaitForComplete(request, [this](HttpResult, const auto& response) {
        _isLoading = false;
        if (!response || !response->IsSuccess) return ServiceNotices::ShowNetworkError();
        _reloadingLimitTime = ServerTime::Now().AddSeconds(ReloadLimitIntervalSec);
        TakeMailbox(response->Mails, true);
    }));
}

void MailManager::RemoveMail(const std::string& mailId, OnRemoveComplete onRemoveComplete) {
    _isLoading = true;
    const RequestRemoveMail request{Profile().Pid(), mailId};
    Loading::Play(HTTP::RequestWaitForComplete(request, [this, onRemoveComplete](HttpResult, const auto& response) {
        _isLoading = false;
        if (!response) {
            ServiceNotices::ShowNetworkError();
            // Without a reply the mailbox's state is unknown, so the list is emptied rather than
            // left showing old mails.
            SetMails({});
        } else if (response->IsSuccess) {
            TakeMailbox(response->Mails, false);
        } else {
            // A refusal's list may be short or missing, so it tells nothing of which claims are done with.
            SetMails(WithoutClaimed(response->Mails));
        }
        // Called in all three cases, after the new list has been set.
        onRemoveComplete(response && response->IsSuccess, response);
    }));
}

std::vector<RewardResult> MailManager::ClaimMail(const std::string& mailId, std::span<const Reward> attachments) {
    // A second claim of the same mail gives no rewards and an empty result.
    if (Profile().IsMailClaimed(mailId)) return {};

    // The claim and its rewards are both in the profile before DropClaimedMail saves, so that save
    // holds them together.
    Profile().AddClaimedMail(mailId);
    std::vector<RewardResult> results = RewardSystem::Receive(attachments);
    std::vector<MailData> mails = _mails;
    std::erase_if(mails, [&](const MailData& mail) { return mail.MailId == mailId; });
    SetMails(std::move(mails));
    DropClaimedMail(mailId);
    return results;
}

void MailManager::TakeMailbox(std::vector<MailData> mails, bool dropsClaimed) {
    std::vector<std::string> ids;
    for (const MailData& mail : mails) ids.push_back(mail.MailId);
    // Needs the mailbox's full list: a claim whose mail is absent from it counts as done with.
    Profile().KeepClaimedMailsAmong(ids);

    const auto claimed = std::ranges::find_if(mails, IsClaimed);
    // At most one leftover is removed per load. If a and b of a, b and c are claimed, only c is
    // shown, a is removed now and b waits for a later load. The id is copied because the list is
    // moved away below.
    const std::optional<std::string> dropped =
        dropsClaimed && claimed != mails.end() ? std::optional(claimed->MailId) : std::nullopt;
    SetMails(WithoutClaimed(std::move(mails)));
    if (dropped) DropClaimedMail(*dropped);
}

void MailManager::DropClaimedMail(const std::string& mailId) {
    // Removing the mail before the claim is on the disk could lose both mail and reward if the
    // game ended now. The mail stays hidden meanwhile, and a later load tries again.
    if (!IsClaimSaved()) return Log::Warning("Mail {} stays in the mailbox until the save holds its claim.", mailId);
    RemoveMail(mailId, [](bool, const auto&) {});
}

void MailManager::SetMails(std::vector<MailData> mails) {
    _mails = std::move(mails);
    OnLoadedMails.Emit(_mails);
}

} // namespace velmora
