/*
 * Declares the popup that a mailbox row opens for its mail. It holds its own copy, so a new list
 * in the mailbox does not change what is shown here.
 */
#pragma once

#include "game/services/Packets.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

class CommonButton;
struct Reward;
class RewardsHorizontalGroup;
class ScrollView;
class Text;
class TranslationText;

/// One mail in full. Its button claims the attachments, or removes a mail that has none.
class MailViewPopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<MailViewPopup> Path{PopupFolder};

    void Init(MailData mail);

private:
    void OnUpdate() override;

    void OnClickRemoveButton();
    void Claim(const std::vector<Reward>& attachments);

    Ref<TranslationText> title;
    Ref<TranslationText> message;
    Ref<Text> expirationTimesLeftText;
    Ref<SceneObject> expirationGroup;
    Ref<RewardsHorizontalGroup> rewardsGroup;
    Ref<CommonButton> removeButton;
    Ref<TranslationText> removeButtonText;
    Ref<ScrollView> messageScroll;

    // Negative means no expiry. With 0, an OnUpdate before Init would take the empty mail for an
    // expired one, close the popup and report it.
    MailData _mail{.ExpirationTimeMs = -1};

    BOOST_DESCRIBE_CLASS(MailViewPopup, (PopupBase), (), (),
                         (title, message, expirationTimesLeftText, expirationGroup, rewardsGroup, removeButton,
                          removeButtonText, messageScroll))
};

} // namespace velmora
