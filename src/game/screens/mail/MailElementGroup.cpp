/*
 * Switches between the list and the empty state, passes the mails on to the base group, and has
 * each row rewrite its time left.
 */
#include "game/screens/mail/MailElementGroup.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MailElementGroup);

void MailElementGroup::SetMails(const std::vector<MailData>& mails) {
    noMailsGroup->SetActive(mails.empty());
    mailsGroup->SetActive(!mails.empty());
    RefreshContent(mails);
}

void MailElementGroup::UpdateExpirationTimes() const {
    for (const auto& row : ElementBehaviors()) row->UpdateExpirationTimeText();
}

} // namespace velmora
