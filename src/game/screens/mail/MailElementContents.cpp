/*
 * Fills one mailbox row and keeps a copy of its mail, from which the time text is rewritten and
 * the detail popup is opened.
 */
#include "game/screens/mail/MailElementContents.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/TranslationText.h"
#include "game/screens/mail/Mail.h"
#include "game/screens/mail/MailViewPopup.h"
#include "game/screens/rewards/RewardsHorizontalGroup.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(MailElementContents);

void MailElementContents::OnWake() {
    // The lambda reads _mail at the moment of the click, so this one binding also serves mails set
    // by later Refresh calls.
    openButton->SetOnClickAction([this] { PopupManager::Open<MailViewPopup>().Init(_mail); });
}

void MailElementContents::Refresh(const MailData& mail) {
    _mail = mail;
    title->SetText(mail.Title);
    expirationGroup->SetActive(Mail::HasExpiry(mail));
    // Reads _mail, not the parameter, so the copy has to be made first.
    UpdateExpirationTimeText();

    const std::vector<Reward> attachments = Mail::Attachments(mail);
    rewardsGroup->Object().SetActive(!attachments.empty());
    rewardsGroup->SetRewards(attachments);
}

void MailElementContents::UpdateExpirationTimeText() {
    expirationTimesLeftText->SetText(Mail::TimeLeftText(_mail));
}

} // namespace velmora
