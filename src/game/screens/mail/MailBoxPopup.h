#pragma once

#include "game/widgets/PopupBase.h"

namespace velmora {

class MailElementGroup;
struct MailData;

/// The list of the player's mail. It is loaded when the popup opens, and again when a mail has expired.
class MailBoxPopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<MailBoxPopup> Path{PopupFolder};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void RefreshContent(const std::vector<MailData>& mails);
    void Reload();

    Ref<MailElementGroup> mailElementGroup;

    /// A load that fails leaves this set: trying again in every frame would bury the player in error messages.
    bool _isAwaitingList = false;

    BOOST_DESCRIBE_CLASS(MailBoxPopup, (PopupBase), (), (), (mailElementGroup))
};

} // namespace velmora
