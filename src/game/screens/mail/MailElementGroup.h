#pragma once

#include "game/screens/mail/MailElementContents.h"

namespace velmora {

/// The rows of the mailbox, or the picture that stands for none.
class MailElementGroup final : public ElementGroupBehavior<MailElementContents> {
public:
    void SetMails(const std::vector<MailData>& mails);
    void UpdateExpirationTimes() const;

private:
    Ref<SceneObject> noMailsGroup;
    Ref<SceneObject> mailsGroup;

    BOOST_DESCRIBE_CLASS(MailElementGroup, (ElementGroupBehavior<MailElementContents>), (), (),
                         (noMailsGroup, mailsGroup))
};

} // namespace velmora
