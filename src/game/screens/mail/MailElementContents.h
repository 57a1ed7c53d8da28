#pragma once

#include "game/services/Packets.h"
#include "game/widgets/ElementGroupBehavior.h"

namespace velmora {

class CommonButton;
class RewardsHorizontalGroup;
class Text;
class TranslationText;

/// The row of one mail. Its button opens the mail.
class MailElementContents final : public ElementBehavior<MailData> {
public:
    void Refresh(const MailData& mail) override;
    void UpdateExpirationTimeText();

private:
    void OnWake() override;

    Ref<TranslationText> title;
    Ref<Text> expirationTimesLeftText;
    /// Shown only for a mail that expires.
    Ref<SceneObject> expirationGroup;
    Ref<CommonButton> openButton;
    Ref<RewardsHorizontalGroup> rewardsGroup;

    MailData _mail;

    BOOST_DESCRIBE_CLASS(MailElementContents, (ElementBehavior<MailData>), (), (),
                         (title, expirationTimesLeftText, expirationGroup, openButton, rewardsGroup))
};

} // namespace velmora
