/*
 * Shows one mail, keeps its remaining time current, and closes with a message when it expires.
 * Init copies in the mail and labels the button; a click then either claims the attachments or
 * asks the service to remove the mail. Both OnUpdate and the click do nothing while the popup is
 * busy.
 */
#include "game/screens/mail/MailViewPopup.h"

#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/TranslationText.h"
#include "game/save/RewardResult.h"
#include "game/screens/mail/Mail.h"
#include "game/screens/rewards/RewardsHorizontalGroup.h"
#include "game/screens/rewards/RewardsPopup.h"
#include "game/services/MailManager.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/MessagePopup.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(MailViewPopup);

void MailViewPopup::Init(MailData mail) {
    _mail = std::move(mail);
    title->SetText(_mail.Title);
    message->SetText(_mail.Message);
    messageScroll->ScrollToStart();
    expirationGroup->SetActive(Mail::HasExpiry(_mail));

    const std::vector<Reward> attachments = Mail::Attachments(_mail);
    rewardsGroup->Object().SetActive(!attachments.empty());
    rewardsGroup->SetRewards(attachments);
    removeButtonText->SetText(attachments.empty() ? "Remove" : "Claim");
    removeButton->OnClickButton.Connect(*this, &MailViewPopup::OnClickRemoveButton);
}

void MailViewPopup::OnUpdate() {
    if (IsBusy()) return;

    expirationTimesLeftText->SetText(Mail::TimeLeftText(_mail));
    if (!Mail::IsExpired(_mail)) return;
    CloseWhenOpened();
    PopupManager::Open<MessagePopup>().SetMessage("MailExpired");
}

void MailViewPopup::OnClickRemoveButton() {
    if (IsBusy()) return;

    // Worked out by the same function as in Init, so the action matches the label on the button.
    const std::vector<Reward> attachments = Mail::Attachments(_mail);
    if (!attachments.empty()) return Claim(attachments);

    SetHeld(true);
    // The answer may come after the popup is gone, hence the Ref, tested before use, instead of a
    // bare this. The success flag is ignored: the popup is released and closed either way.
    MailManager::Instance().RemoveMail(_mail.MailId, [self = Ref(*this)](bool, const auto&) {
        if (!self) return;
        self->SetHeld(false);
        self->CloseWhenOpened();
    });
}

void MailViewPopup::Claim(const std::vector<Reward>& attachments) {
    CloseWhenOpened();
    // Opened first, so that the reveal of a skin or costume comes over it.
    auto& rewards = PopupManager::Open<RewardsPopup>();
    rewards.Init(RewardResultExtension::Freeze(MailManager::Instance().ClaimMail(_mail.MailId, attachments)));
}

} // namespace velmora
