/*
 * Shoots the message popup with three different texts, then the agreement and the review request.
 * Files are named after the popup's class, so the second and third message need a suffix to keep
 * from replacing the first.
 */
#include "game/widgets/MessagePopup.h"
#include "playtest/gallery/Gallery.h"

namespace velmora {

VELMORA_GALLERY(Messages) {
    gallery.ShootPopup<MessagePopup>(
        [](MessagePopup& popup) { popup.ShowTitle(true).SetTitle("PopupTitleNotice").SetMessage("NetworkError"); });
    gallery.ShootPopup<MessagePopup>(
        [](MessagePopup& popup) { popup.ShowTitle(true).SetTitle("PopupTitleNotice").SetMessage("SaveFailed"); },
        "-SaveFailed");
    gallery.ShootPopup<MessagePopup>([](MessagePopup& popup) { popup.SetMessage("SupportSaveNotSent"); },
                                     "-SupportSaveNotSent");
    gallery.ShootPopup<AgreementPopup>([](AgreementPopup& popup) {
        // The text is put together from the translated title and two fixed words in place of the
        // links.
        popup.ShowTitle(true)
            .SetMessage(Translation::GetFormat("AgreementText", Translation::GetText("Title"), "terms", "privacy"))
            .SetButtonTexts("Agree", "Cancel");
    });
    gallery.ShootPopup<InAppReviewRequestPopup>([](InAppReviewRequestPopup& popup) { popup.SetButtons(true); });
}

} // namespace velmora
