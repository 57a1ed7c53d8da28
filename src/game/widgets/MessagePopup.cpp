/*
 * Fills a message box through chained setters that each return the box. Enabling it restores the
 * defaults through ResetValues, so a caller opens the box first and sets it up afterwards. Two
 * further popup types are registered here and inherit all of this.
 */
#include "game/widgets/MessagePopup.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/TranslationText.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/PopupManager.h"
#include "game/widgets/TextHyperLink.h"

namespace velmora {

VELMORA_COMPONENT(MessagePopup);
VELMORA_COMPONENT(AgreementPopup);
VELMORA_COMPONENT(InAppReviewRequestPopup);

// An empty onClick is replaced by an action that does nothing, because SetButtons would otherwise
// see no action at all and make OK close the box.
MessagePopup& MessagePopup::ShowDefaultPreset(std::string title, std::string desc, Action onClick) {
    return PopupManager::Open<MessagePopup>()
        .ShowTitle(true)
        .SetTitle(std::move(title))
        .SetMessage(std::move(desc))
        .SetButtons(
            false, {}, onClick ? std::move(onClick) : [] {});
}

void MessagePopup::OnEnable() {
    PopupBase::OnEnable();
    ResetValues();
}

// Leaves the title and message texts as they were, so each use has to set those it shows.
void MessagePopup::ResetValues() {
    ShowTitle(false).SetButtons(false).SetButtonTexts("OK", "Cancel").SetEnableHyperLink(false);
}

MessagePopup& MessagePopup::ShowTitle(bool show) {
    titleRoot->SetActive(show);
    untitledOrnament->SetActive(!show);
    return *this;
}

MessagePopup& MessagePopup::SetTitle(std::string title) {
    titleText->SetText(std::move(title));
    return *this;
}

MessagePopup& MessagePopup::SetMessage(std::string message, Alignment alignment) {
    messageText->SetText(std::move(message));
    messageText->Label()->SetAlignment(alignment);
    return *this;
}

MessagePopup& MessagePopup::SetButtons(bool showCancelButton, Action onClickCancelButton, Action onClickOkButton) {
    // The default applies only when both actions are empty. With a cancel action alone, OK is
    // handed an empty action and does not get Close.
    if (!onClickCancelButton && !onClickOkButton) onClickOkButton = [this] { Close(); };
    cancelButton->Object().SetActive(showCancelButton);
    cancelButton->SetOnClickAction(std::move(onClickCancelButton));
    okButton->SetOnClickAction(std::move(onClickOkButton));
    return *this;
}

MessagePopup& MessagePopup::SetButtonTexts(std::string okButtonLangCode, std::string cancelButtonLangCode) {
    okButtonText->SetText(std::move(okButtonLangCode));
    cancelButtonText->SetText(std::move(cancelButtonLangCode));
    return *this;
}

MessagePopup& MessagePopup::SetEnableHyperLink(bool isEnabled) {
    hyperlink->SetEnabled(isEnabled);
    // The message takes the pointer only while its links are on.
    messageText->Label()->SetBlocksPointer(isEnabled);
    return *this;
}

} // namespace velmora
