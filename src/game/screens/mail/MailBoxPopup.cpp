/*
 * Shows the mails that the mail service holds, and asks for a fresh list on opening and when a
 * mail has run out. New lists arrive through OnLoadedMails, connected only while the popup is
 * enabled. While _isAwaitingList is set, OnUpdate refreshes the times but sends no further
 * request.
 */
#include "game/screens/mail/MailBoxPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/mail/Mail.h"
#include "game/screens/mail/MailElementGroup.h"
#include "game/services/MailManager.h"

namespace velmora {

VELMORA_COMPONENT(MailBoxPopup);

void MailBoxPopup::OnEnable() {
    PopupBase::OnEnable();
    MailManager::Instance().OnLoadedMails.Connect(*this, &MailBoxPopup::RefreshContent);
    // Shortly after a load the service does not answer, and its list is the one to show.
    RefreshContent(MailManager::Instance().Mails());
    // Must follow RefreshContent, which clears the flag that Reload sets.
    Reload();
}

void MailBoxPopup::OnDisable() {
    PopupBase::OnDisable();
    MailManager::Instance().OnLoadedMails.Disconnect(*this);
}

void MailBoxPopup::OnUpdate() {
    const MailManager& service = MailManager::Instance();
    if (service.IsLoading()) return;

    // An expiry of exactly 0 would pass IsExpired, but does not cause a reload here.
    const auto hasRunOut = [](const MailData& mail) { return mail.ExpirationTimeMs > 0 && Mail::IsExpired(mail); };
    if (!_isAwaitingList && std::ranges::any_of(service.Mails(), hasRunOut))
        Reload();
    else
        mailElementGroup->UpdateExpirationTimes();
}

void MailBoxPopup::RefreshContent(const std::vector<MailData>& mails) {
    _isAwaitingList = false;
    mailElementGroup->SetMails(mails);
}

void MailBoxPopup::Reload() {
    MailManager::Instance().TryLoadMails();
    _isAwaitingList = MailManager::Instance().IsLoading();
}

} // namespace velmora
