#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Singleton.h"
#include "game/services/Packets.h"

namespace velmora {

/// The player's mailbox at the back end. Requests wait under the loading overlay, and a failed one shows a message.
class MailManager : public Singleton<MailManager> {
public:
    static constexpr double ReloadLimitIntervalSec = 2;

    using OnRemoveComplete = std::function<void(bool isSuccess, const std::optional<ResponseRemoveMail>&)>;

    const std::vector<MailData>& Mails() const { return _mails; }
    bool IsLoading() const { return _isLoading; }

    /// Does nothing shortly after a successful load. A failed one keeps the list.
    void TryLoadMails();

    /// The response carries the removed mail, whose rewards the caller grants.
    void RemoveMail(const std::string& mailId, OnRemoveComplete onRemoveComplete);

    /// Raised whenever the list is set, even to the same mails.
    Signal<const std::vector<MailData>&> OnLoadedMails;

private:
    void SetMails(std::vector<MailData> mails);

    std::vector<MailData> _mails;
    DateTime _reloadingLimitTime;
    bool _isLoading = false;
};

} // namespace velmora
